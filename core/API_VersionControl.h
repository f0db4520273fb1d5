#pragma once

#include <QString>

#include <cstdint>

namespace Nx {

// Menu entries of the product's web pages: whether each is shown and which address
// it opens, from "Version.ini" in the application folder ("VERSION" holds the
// addresses, "STATE" the visibility), plus an in-memory table of the 19 entries
// that can travel inside an installer file or be saved as "Version.bin".
//
// Text buffers are 256 UTF-16 units with a terminating zero, as in the binary
// layouts. Stateless apart from its tables: make one on the stack and drop it.
// GUI thread only (SetExeWorkDirectory changes the process's directory).
//
// The start-menu and shell-link members of the Windows class (start-menu paths,
// link targets, installer signing through cmd.exe) have no counterpart here. The
// product's folder, which Windows finds through its start-menu link, is the
// application folder.
class API_VersionControl
{
public:
    static constexpr int kTextLength = 256;
    static constexpr int kMenuEntries = 19;
    static constexpr int kProductCount = 11;
    static constexpr std::int32_t kTrailerMagic = 16534;
    static constexpr std::uint32_t kMenuEntryBytes = 4 + 2 * kTextLength;            // 516
    static constexpr std::uint32_t kMenuTableBytes = kMenuEntries * kMenuEntryBytes; // 9804
    static constexpr std::uint32_t kTrailerBytes = 4 + 3 * 2 * kTextLength;          // 1540

    struct MenuEntry
    {
        std::int32_t state;
        char16_t url[kTextLength];
    };

    // Marks an installer file as carrying a menu table (appended after it).
    struct InstallerTrailer
    {
        std::int32_t magic;
        char16_t identifier[kTextLength]; // a fixed GUID text
        char16_t tag[kTextLength];        // "Version"
        char16_t productName[kTextLength];
    };

    API_VersionControl();
    API_VersionControl(const API_VersionControl &other);
    API_VersionControl &operator=(const API_VersionControl &other);
    virtual ~API_VersionControl();

    // Reads one 516-byte entry at number x 516 of the version file. False when the
    // file cannot be opened or holds no such entry.
    virtual bool GetVersionInfo(int number, int *state, char16_t *url);
    // Takes the menu table and trailer from an installer made by ProductInstallFile.
    virtual bool ReadInstallFile(const QString &path);
    // Writes all 19 entries into a new "Version.ini" in the product's folder.
    virtual bool WriteVersionFile();
    // The entry's state ("STATE", default 1) and address ("VERSION", default empty)
    // from "Version.ini". Never fails.
    virtual void GetMenuStateAndURL(int number, int *state, char16_t *url);
    // Reads or writes one entry of the in-memory table; numbers outside 0..18 are ignored.
    virtual void GetMenuStateAndURLEx(int number, int *state, char16_t *url);
    virtual void SetMenuStateAndURL(int number, const int *state, const char16_t *url);
    // Copies source to target and appends the menu table and the trailer.
    virtual bool ProductInstallFile(const QString &source, const QString &target);

    virtual int GetProductMaxNumber();
    virtual void GetProductName(int index, char16_t *buffer);
    // Index of the product with exactly this name, or -1.
    virtual int SelectProductNumber(const char16_t *name);
    virtual void SetCurrProductName(const char16_t *name);
    // Writes an Internet shortcut file ("[InternetShortcut]", "URL=").
    virtual void SetLinkUrl(const QString &shortcutPath, const char16_t *url);
    // Opens entry 13's address in the browser when its state is 1 (http and https only).
    virtual void PopInstallURL();
    // Reads one value of a profile file into the address of a table entry.
    virtual void ReadProductVersionUrlFile(const char16_t *section, const char16_t *key, int number,
                                           const QString &profilePath);
    // Writes the address to "VERSION" and the state to "STATE"; the result is the
    // second write's.
    virtual bool WriteVersion(const char16_t *key, const char16_t *url, const int *state, const QString &profilePath);
    virtual bool ReadVersion(const char16_t *key, char16_t *url, int *state);
    // The key text of a menu number; "TEKMARO_MENU_MAX_LENGTH" for numbers without one.
    virtual void MenuNumberToString(int number, char16_t *buffer);
    // Makes the application folder the current directory.
    virtual void SetExeWorkDirectory();
    // Reads all entries from the product's "Version.ini" and saves "Version.bin"
    // beside it: 256 zero bytes, then the menu table.
    virtual void VersionTranslated();

    const MenuEntry &menuEntry(int number) const { return m_menu[number]; }
    const InstallerTrailer &trailer() const { return m_trailer; }
    std::uint32_t tableSize() const { return m_tableSize; }

    // The menu table and the trailer in their file layout (little-endian UTF-16).
    QByteArray menuTableBytes() const;
    QByteArray trailerBytes() const;

private:
    virtual bool GetVersionFilePath(QString *path);
    virtual void FormatProductName();
    // To the local 8-bit encoding, at most size - 1 bytes and a zero; the byte count.
    virtual int UnicodeToAscii(const char16_t *text, char *buffer, int size);

    QString productFolder() const;
    bool setTableFrom(const QByteArray &table);

    MenuEntry m_menu[kMenuEntries];
    InstallerTrailer m_trailer;
    char16_t m_productNames[kProductCount][kTextLength];
    std::uint32_t m_tableSize;
};

} // namespace Nx
