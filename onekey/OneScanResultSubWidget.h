#pragma once

#include <QWidget>

class QLabel;
class ZuCustomNOButton;

// One category row of the overall scan result page: image, caption, value prefix, value
// and one button. The page fills it with one of three fill operations and reads the size
// back for its total; a click on the enabled button is the row's ShowNextView(). The row
// knows nothing of categories or the store. Child widgets are owned by the row.
// GUI thread only.
class OneScanResultSubWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OneScanResultSubWidget(QWidget *parent = nullptr);

    // Fill operations: image (full path), caption and button text arrive translated.
    void SetJunkInfo(const QString &imagePath, const QString &caption, quint64 size, const QString &buttonText,
                     bool enabled);
    // Size 0 shows "Too few temporary files on your iPhone to clean." without the prefix.
    void SetCacheInfo(const QString &imagePath, const QString &caption, quint64 size, const QString &buttonText,
                      bool enabled);
    void SetSaveInfo(const QString &imagePath, const QString &caption, quint64 size, const QString &buttonText,
                     bool enabled);
    // A category whose scan failed: failedText in place of a figure (size 0) and an
    // enabled button with buttonText.
    void setFailedInfo(const QString &imagePath, const QString &caption, const QString &failedText,
                       const QString &buttonText);
    bool isFailed() const { return m_failed; }

    quint64 GetSize() const { return m_size; }

    QLabel *valueLabel() const { return m_label; }
    QLabel *prefixLabel() const { return m_labelValue; }
    ZuCustomNOButton *button() const { return m_pushButton; }

signals:
    void ShowNextView();

private slots:
    void clickedNext();

private:
    enum class Fill { Junk, Cache, Save };
    void fill(Fill kind, const QString &imagePath, const QString &caption, quint64 size, const QString &buttonText,
              bool enabled);
    void applyButtonLook();

    QLabel *m_labelImage;
    QLabel *m_labelText;
    QLabel *m_labelValue;
    QLabel *m_label;
    ZuCustomNOButton *m_pushButton;
    quint64 m_size = 0;
    bool m_failed = false;
};
