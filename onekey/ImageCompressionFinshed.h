#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuStyleButton;

// The page that closes a one-key job: completed or stopped, the space released, the
// output folder of the job and the Done button (after app removal also Continue). The
// model builds twelve of them, each with its OneKeyPage as mode, and fills in the
// outcome when the job ends. Owns its child widgets and its movie. GUI thread only.
class ImageCompressionFinshed : public QWidget
{
    Q_OBJECT

public:
    ImageCompressionFinshed(QWidget *parent, int mode);
    ~ImageCompressionFinshed() override;

    int mode() const { return m_mode; }

    void SetResultTexts(const QString &headline, const QString &resultText);
    // The size text of bytes on the size line.
    void SetReleasedSize(quint64 bytes);
    // The same, and shows the size line.
    void ShowReleasedSize(quint64 bytes);
    // The stopped picture; the share row goes.
    void ShowStoppedLook();
    // For a page that closes jobs which may also be cut off or fail (exports, deletions,
    // the app removal, the temporary-file clean): true shows the stopped look, false brings
    // the page back to its completed mode.
    void setStopped(bool stopped);
    // The AppsRemoved page: some of the picked apps are still on the device (the stopped
    // look, and a headline that says so), or none is.
    void setSomeAppsStayed(bool stayed);
    bool isStopped() const { return m_stopped; }
    // Output sub-path under the backup folder: device folder name + "/Compress" etc.
    void SetFolderPath(const QString &path);
    QString folderPath() const { return m_strFolderPath; }
    // The compressed-saving sum: size × 75 / 100 per photo, started afresh after each
    // ShowCompressedTotal.
    void AddCompressedSize(quint64 size);
    void ShowCompressedTotal();
    // A new compression starts: its sum starts at 0, whatever a stopped one added.
    void startCompressedSum();
    // Plays skin folder + file once on the icon label.
    void PlayIconMovie(const QString &file);

    // Share addresses (settings "Links/ShareFacebook", "ShareTwitter", "ShareGoogle").
    static QString facebookShareLink();
    static QString twitterShareLink();
    static QString googleShareLink();

    QMovie *movie() const { return m_pMovie; }
    bool isSuccessPage() const { return m_bSuccessPage; }

signals:
    void onShowEndView(int page);
    void onShowNextView(int page);

private slots:
    void SLOT_ShowEndView();
    void SLOT_facebookShare();
    void SLOT_twitterShare();
    void SLOT_googleShare();
    void SLOT_OpenBackupFolder();
    void slotShowNextView();
    void slotStopGif(int nFrame);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupForm();
    void InitButtons();
    void applyMode();
    void setFolderLink(const QString &text);
    void startMovie(const QString &file);

    int m_mode;
    QLabel *m_label = nullptr;                // icon
    QLabel *m_labelRow1 = nullptr;            // headline
    QLabel *m_labelCompressionSize = nullptr; // released size
    QLabel *m_labelResultText = nullptr;
    QLabel *m_labelOpenBackupFolder = nullptr;
    ZuCustomNOButton *m_pushButtonDone = nullptr;
    ZuCustomNOButton *m_pushButtonContinue = nullptr;
    QLabel *m_label2 = nullptr; // "Share it with your friends:"
    ZuStyleButton *m_facebookBtn = nullptr;
    ZuStyleButton *m_twitterBtn = nullptr;
    ZuStyleButton *m_googleBtn = nullptr;

    QString m_strFolderPath;
    QMovie *m_pMovie = nullptr;
    bool m_bSumStarted = false;
    bool m_bSuccessPage = false;
    bool m_stopped = false;
    quint64 m_nCompressedSum = 0;
};
