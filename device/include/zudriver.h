#pragma once

// Public interface of the device library libzudriver.so.
//
// Ownership: every object handed out by the library (device manager, devices,
// managers, databases, categories, jobs, items) belongs to the library and is
// never released by the caller. Callback objects belong to the caller; the
// library calls a job's callback only while that job's IDeviceJob::Run is
// executing, and never after Run has returned.
//
// Threads: getters and job factories may be called from any thread (the GUI
// thread builds jobs while the worker runs another). IDeviceJob::Run blocks the
// calling thread until the job has ended; the job's notifications arrive on a
// library thread meanwhile. Device arrival and removal arrive on the device
// manager's own thread.
//
// Record ids: every record handed out carries an opaque 64-bit handle. Erase
// requests take these handles back; the library looks them up and ignores
// handles it does not know. A handle is never a pointer.
//
// Item pointers returned by a database stay valid until the next Load of the
// same database on the same device.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(ZUDRIVER_BUILDING)
#define ZUDRIVER_EXPORT __attribute__((visibility("default")))
#else
#define ZUDRIVER_EXPORT
#endif

typedef uint64_t ZuHandle;
typedef std::vector<ZuHandle> ZuHandleList;

// Notification codes handed to CCallBack::OnStateChange.
enum ZuNotify : int {
    ZU_NOTIFY_CONNECTED = 12,      // connect job: the device is connected
    ZU_NOTIFY_FILL_DONE = 12,      // fill job: the pass has finished
    ZU_NOTIFY_SCAN_ITEM = 13,      // scan: one item found (data = CleanItem* or DeviceAppInfo*)
    ZU_NOTIFY_ITEM_DONE = 14,      // fill progress (value1 done, value2 total); clean: one item processed
    ZU_NOTIFY_JOB_DONE = 15,       // scan, clean, uninstall, record erase: the job has ended
    ZU_NOTIFY_NEED_TRUST = 16,     // connect job: unlock the device and trust this computer
    ZU_NOTIFY_CONNECT_FAILED = 17, // connect job: failed
    ZU_NOTIFY_JOB_FAILED = 19,     // any job other than backup/restore/connect: failed (value1 = error)
    ZU_NOTIFY_BACKUP_DONE = 20,
    ZU_NOTIFY_RESTORE_DONE = 22,   // the device restarts after this notification
    ZU_NOTIFY_RESTORE_FAILED = 23, // value1 = error code
    ZU_NOTIFY_BACKUP_FAILED = 24,  // value1 = error code (ZU_ERROR_STOPPED after a stop)
    ZU_NOTIFY_ERASE_STEP2_DONE = 28,
    ZU_NOTIFY_ERASE_STEP3_DONE = 29,
    ZU_NOTIFY_ERASE_STEP1_DONE = 30,
    ZU_NOTIFY_ERASE_STEP4_DONE = 31,
    ZU_NOTIFY_ERASE_STEP_FAILED = 32, // value1 = error code
    ZU_NOTIFY_ITEM_BACKED_UP = 64,    // clean: one item copied to the backup folder before it is changed
    ZU_NOTIFY_BACKUP_PROGRESS = 66,   // value1 = percent
    ZU_NOTIFY_RESTORE_PROGRESS = 68,  // value1 = percent
};

// Error codes carried in value1 of failure notifications.
enum ZuError : int {
    ZU_ERROR_NONE = 0,
    ZU_ERROR_FAILED = -1,
    ZU_ERROR_NOT_STARTED = -2,   // returned by IDeviceJob::Run that refused to start (nothing notified)
    ZU_ERROR_DEVICE_GONE = -4,   // the device left while the job ran
    ZU_ERROR_BACKUP_FAILED = -5, // a backup copy could not be written (the item is kept)
    ZU_ERROR_NO_SPACE = -36,     // the device lacks storage
    ZU_ERROR_STOPPED = 1003,     // the caller answered -1
};

// Connect types of CDeviceConnectCallBack::AppleDevCallback.
enum ZuConnectType : int {
    ZU_DEVICE_ARRIVED = 1,
    ZU_DEVICE_LEFT = 2,
};

// ---------------------------------------------------------------------------
// Callback interfaces implemented by the program.

class CCallBack
{
public:
    virtual ~CCallBack() = default;
    // Called on a library thread while the job's Run executes. Answer 0 to go
    // on, -1 to abort the job. data points at an item owned by the library (or
    // is null); it stays valid until the job's Run returns: copy what you keep.
    virtual int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) = 0;
};

class CDeviceConnectCallBack
{
public:
    virtual ~CDeviceConnectCallBack() = default;
    // Called on the device manager's thread; connectType 1 for an arrival,
    // any other value for a removal.
    virtual int AppleDevCallback(int connectType, int handle, void *userValue) = 0;
};

// ---------------------------------------------------------------------------
// Fixed-layout device information. The texts are zero-terminated; read them
// with zuText so a text that fills its field is still read bounded.

struct DeviceInfo
{
    char deviceName[260];       // 0
    char productType[260];      // 260, e.g. "iPhone14,2"
    char productVersion[260];   // 520, e.g. "16.5"
    char buildVersion[260];     // 780
    char uniqueDeviceId[260];   // 1040
    char serialNumber[260];     // 1300
    char modelNumber[260];      // 1560
    char hardwareModel[260];    // 1820
    char deviceClass[260];      // 2080
    char cpuArchitecture[260];  // 2340
    char phoneNumber[260];      // 2600
    char imei[260];             // 2860
    char wifiAddress[260];      // 3120
    char bluetoothAddress[260]; // 3380
    char regionInfo[260];       // 3640
    char activationState[260];  // 3900, "Activated" or "Unactivated"
    char deviceColor[260];      // 4160
    char timeZone[260];         // 4420
    char basebandVersion[260];  // 4680
    char firmwareVersion[260];  // 4940
    char iccid[260];            // 5200
    char meid[260];             // 5460
    char marketingName[260];    // 5720
    char reserved1[260];        // 5980
    char reserved2[260];        // 6240
    int32_t reserved3;          // 6500
    int64_t freeSpace;          // 6504, bytes available
    int64_t totalSpace;         // 6512, capacity in bytes
};

static_assert(offsetof(DeviceInfo, deviceName) == 0, "DeviceInfo layout");
static_assert(offsetof(DeviceInfo, productType) == 260, "DeviceInfo layout");
static_assert(offsetof(DeviceInfo, uniqueDeviceId) == 1040, "DeviceInfo layout");
static_assert(offsetof(DeviceInfo, activationState) == 3900, "DeviceInfo layout");
static_assert(offsetof(DeviceInfo, freeSpace) == 6504, "DeviceInfo layout");
static_assert(offsetof(DeviceInfo, totalSpace) == 6512, "DeviceInfo layout");
static_assert(sizeof(DeviceInfo) == 6520, "DeviceInfo layout");

template<std::size_t N> inline std::string zuText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The name of a device's folder under the backup folder, where exports and item backups
// are written (the caller finds them there by the same name). The id (uniqueDeviceId, as
// zuText reads it, UTF-8) is never used raw: "/", "\", "%", ":" and control characters
// (C0, DEL, C1) are written as %XX, one per byte of their UTF-8 form, and an id of only
// dots has its dots written as %2E; every other id (all that real devices report) is kept.
// "" when the device has no folder: an empty id, or a name over 255 bytes, the most a
// file system takes for one folder name. The backup copies of such a device fail.
inline std::string zuDeviceFolderName(const std::string &deviceId)
{
    static const char hex[] = "0123456789ABCDEF";
    const bool onlyDots = deviceId.find_first_not_of('.') == std::string::npos;
    std::string name;
    auto escape = [&name](unsigned char byte) {
        name += '%';
        name += hex[byte >> 4];
        name += hex[byte & 0xF];
    };
    for (std::size_t i = 0; i < deviceId.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(deviceId[i]);
        const unsigned char next = i + 1 < deviceId.size() ? static_cast<unsigned char>(deviceId[i + 1]) : 0;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) { // U+0080 to U+009F
            escape(byte);
            escape(next);
            ++i;
        } else if (byte < 0x20 || byte == 0x7F || byte == '/' || byte == '\\' || byte == '%' || byte == ':'
                   || (onlyDots && byte == '.')) {
            escape(byte);
        } else {
            name += static_cast<char>(byte);
        }
    }
    return name.size() > 255 ? std::string() : name;
}

// ---------------------------------------------------------------------------
// Items of the one-key categories and of the app manager. The caller may
// build them (AddItem, Uninstall); the library copies what it keeps.

struct CleanItem
{
    std::string key;      // the name shown for the item; photos: the file's name on the device
    std::string fileName; // file name with extension (identifies the item in its list);
                          // photos to export: the local thumbnail file
    uint64_t time = 0;    // device time (seconds since 2001-01-01), 0 when unknown
    uint64_t size = 0;    // bytes
    bool checked = false;
    bool isVideo = false;
    bool isProtected = false;
    int32_t kind = 0;         // category value the item belongs to (0x20, 0x8, ...)
    int32_t itemId = 0;       // the library's id of the item within its category
    std::string category;     // text of the item's category or owning app
    int32_t fileCount = 0;    // files the item stands for (1 for a single file)
    std::string path;         // local image file of a media item (thumbnail), else the device path
    std::string extra;        // not converted by the program
    uint64_t previewSize = 0; // compressed size for photos to compress, else 0
    int32_t deleted = 0;      // photos: non-zero when the photo is marked deleted
};

struct DeviceAppInfo
{
    std::string id;   // bundle identifier
    std::string name; // display name
    std::string version;
    int32_t appType = 0; // 0 user app, 1 system app
    int32_t fileCount = 0;
    int32_t iconState = 0; // 1 when an icon file was written
    int64_t appSize = 0;   // bytes of the app itself
    int64_t dataSize = 0;  // bytes of the app's documents and data
};

// ---------------------------------------------------------------------------
// Record items of the private-data databases.

struct SmsFileElement
{
    std::string path;         // local file of the attachment
    std::string transferName; // file name as the device lists it
};

struct SmsAttachmentItem
{
    ZuHandle handle = 0;
    std::vector<SmsFileElement *> files; // empty for an attachment without a file
    std::string text;                    // the attachment's own text (mime type)
};

struct ContactPhone
{
    int32_t propertyType = 0;
    int32_t labelType = 0;
    std::string number;
};

struct ContactItem
{
    ZuHandle handle = 0;
    std::string firstName;
    std::string lastName;
    std::string organization;
    std::vector<ContactPhone *> phones;
    int32_t deleted = 0;
};

struct CallLogItem
{
    ZuHandle handle = 0;
    std::string number;
    uint32_t time = 0;    // device time
    int32_t duration = 0; // seconds
    int32_t callType = 0; // 0 in, 1/9 out, 17 FaceTime out, 64 missed FaceTime, 65 missed
    int32_t deleted = 0;
};

struct NoteAttachmentItem
{
    ZuHandle handle = 0;
    std::string path;           // local file
    std::string fullPath;       // local file of the full-size media, may be empty
    std::string typeIdentifier; // e.g. "public.jpeg"
};

struct NoteItem
{
    ZuHandle handle = 0;
    std::vector<NoteAttachmentItem *> attachments; // in the order of U+FFFC in the content
    std::string title;
    std::string content; // U+FFFC marks each attachment
    uint32_t time = 0;
    int32_t deleted = 0;
};

struct SafariHistoryItem
{
    ZuHandle handle = 0;
    std::string title;
    std::string url;
    int32_t deleted = 0;
};

struct SafariCookieItem
{
    ZuHandle handle = 0;
    int32_t size = 0;   // bytes
    double created = 0; // device seconds
    double expires = 0; // device seconds
    std::string domain;
    std::string name;
    std::string path;
};

struct SafariCacheFile
{
    int32_t number = 0;
    std::wstring path; // local file
};

struct SafariCacheItem
{
    ZuHandle handle = 0;
    int32_t entryId = 0;
    int32_t version = 0;
    int32_t size = 0;    // bytes
    std::string address; // the cached address
    std::vector<SafariCacheFile *> files;
};

struct PhotoItem
{
    ZuHandle handle = 0;
    std::string name;  // name or path on the device
    uint64_t time = 0; // device time
    uint64_t size = 0;
    std::string thumbnailPath; // local thumbnail file
    int32_t mediaKind = 0;     // 0 photo, 1 video
    int32_t deleted = 0;
};

struct CalendarItem
{
    ZuHandle handle = 0;
    std::string calendarName;
    int32_t itemKind = 0; // 0 event, 1 reminder
    std::string description;
    int64_t endTime = 0; // device time, 0 or less when unknown
    std::string location;
    int64_t startTime = 0;
    std::string url;
    std::string title;
    int32_t allDay = 0;
    int32_t deleted = 0;
};

struct BookmarkItem
{
    ZuHandle handle = 0;
    std::string url;
    std::string title; // the text shown for the bookmark
    int32_t deleted = 0;
};

struct VoiceMemoItem
{
    ZuHandle handle = 0;
    std::string title;
    std::string path;     // local audio file
    int64_t duration = 0; // seconds
    int64_t size = 0;     // bytes
    int32_t deleted = 0;
};

// Chat apps. Times are decimal texts of device seconds, except WeChat's.

struct WhatsAppAttachmentItem
{
    ZuHandle handle = 0;
    std::string title;
    int32_t kind = 0; // 0 none, 1 image, 2 video, 3 audio, 4 document
    uint64_t size = 0;
    std::string devicePath;
    std::string mimeType;
    std::string localFile; // local thumbnail or file
    std::string mediaUrl;
    std::string timeText;
};

struct WhatsAppSessionInfo
{
    std::string name;
    std::string contactJid;
    int32_t deleted = 0;
};

struct WhatsAppMessageItem
{
    ZuHandle handle = 0;
    std::string timeText;
    int32_t outgoing = 0;
    uint64_t messageId = 0;
    std::string text;
    std::string senderJid;
    int32_t deleted = 0;
    WhatsAppAttachmentItem *attachment = nullptr;
};

struct KikAttachmentItem
{
    ZuHandle handle = 0;
    uint64_t size = 0;
    int32_t kind = 0;
    std::string fileName;
    std::string localFile;
    std::string source; // e.g. "Camera", "Gallery"
    std::string contentType;
};

struct KikSessionInfo
{
    int32_t unreadCount = 0;
    int32_t memberCount = 0;
    std::string userName;
    uint64_t lastActivity = 0;
    std::string displayName;
    std::string firstName;
    std::string lastName;
    std::string profilePicture;
    uint64_t createdTime = 0;
    std::string jid;
};

struct KikMessageItem
{
    ZuHandle handle = 0;
    std::string timeText;
    int32_t outgoing = 0;
    uint64_t messageId = 0;
    std::string text;
    std::string senderJid;
    int32_t deleted = 0;
    KikAttachmentItem *attachment = nullptr;
    std::string statusText;
    uint64_t readTime = 0;
};

struct ViberSessionInfo
{
    std::string fallbackName; // shown when the name is empty (phone number)
    uint64_t chatId = 0;
    std::string name;
    std::string phoneNumber;
    std::string groupName;
};

struct ViberMessageItem
{
    ZuHandle handle = 0;
    uint64_t messageId = 0;
    std::string timeText;
    std::string senderName;
    std::string senderNumber;
    std::string location;
    std::string mediaPath;
    std::string text;
    int32_t outgoing = 0;
    int32_t status = 0;
    std::string stickerId;
    int32_t deleted = 0;
};

struct WeChatSessionInfo
{
    std::string userName; // wxid of the peer or the group
    int32_t chatType = 0; // 0 single, 1 group
    std::string nickName;
    std::string remark;
    std::string avatarPath;
    std::string lastMessage;
    std::string lastTimeText;
};

// WeChat message types: 1 text, 3 image, 34 voice, 43 video, 47 sticker,
// 48 location, 49 link or file, 62 short video, 10000 system notice.
struct WeChatMessageItem
{
    ZuHandle handle = 0;
    int32_t direction = 0; // 0 sent from the device, 1 received
    int32_t type = 0;
    uint64_t time = 0; // device time
    std::string sender;
    std::string text;
    int32_t deleted = 0;
    std::string mediaPath; // local file of a media message, may be empty
    std::string mediaInfo;
    int32_t checked = 1;
};

// ---------------------------------------------------------------------------
// Objects of the library. Their destructors are not public: nothing the
// caller gets is released by the caller.

#define ZU_INTERFACE(Name) \
protected: \
    virtual ~Name() = default; \
\
public:

class IDeviceJob
{
    ZU_INTERFACE(IDeviceJob)
    // Runs the job to its end. Returns 0 when it succeeded, else a negative
    // error code. A job runs once; a second Run returns ZU_ERROR_FAILED. A Run
    // that refuses to start the job returns ZU_ERROR_NOT_STARTED and has
    // notified nothing.
    virtual int Run() = 0;
};

class IDeviceBackup
{
    ZU_INTERFACE(IDeviceBackup)
    virtual IDeviceJob *Backup(CCallBack *callback) = 0;
};

class IDeviceRestore
{
    ZU_INTERFACE(IDeviceRestore)
    // restoreType 1 puts back the last backup; 0 leaves the device empty.
    virtual IDeviceJob *Restore(int restoreType, CCallBack *callback) = 0;
};

class IDeviceEraser
{
    ZU_INTERFACE(IDeviceEraser)
    virtual IDeviceJob *EraseStep1(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseStep2(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseStep3(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseStep4(CCallBack *callback) = 0;
};

class IDataFiller
{
    ZU_INTERFACE(IDataFiller)
    virtual IDeviceJob *Fill(CCallBack *callback) = 0;
};

class ICleanCategory
{
    ZU_INTERFACE(ICleanCategory)
    // Reports ZU_NOTIFY_SCAN_ITEM once per item (data = CleanItem*), then
    // ZU_NOTIFY_JOB_DONE with value1 = the number of items.
    virtual IDeviceJob *Scan(CCallBack *callback) = 0;
    // Removes every item of the category.
    virtual IDeviceJob *Clean(CCallBack *callback) = 0;
    // Acts on the items added since the last job: compresses them (photos to
    // compress) or copies them to the backup folder and deletes them (photos
    // to export, large files).
    virtual IDeviceJob *ProcessItems(CCallBack *callback) = 0;
    // Queues one item for the next ProcessItems or ExportItems; copied.
    virtual int AddItem(const CleanItem *item) = 0;
    // Copies the added items to the backup folder and keeps them on the device.
    virtual IDeviceJob *ExportItems(CCallBack *callback) = 0;
};

class IAppManager
{
    ZU_INTERFACE(IAppManager)
    // Reports ZU_NOTIFY_SCAN_ITEM once per app (data = DeviceAppInfo*), then
    // ZU_NOTIFY_JOB_DONE.
    virtual IDeviceJob *Scan(CCallBack *callback) = 0;
    // Removes the app whose id (or, when empty, name) the item gives; copied.
    // Ends with ZU_NOTIFY_JOB_DONE, data = DeviceAppInfo* of the removed app.
    virtual IDeviceJob *Uninstall(CCallBack *callback, const DeviceAppInfo *app) = 0;
};

// Record erase jobs report one ZU_NOTIFY_JOB_DONE (value1 = records erased,
// a conversation counting with its messages and attachments).
// Load jobs read the kind from the device (or from the backup when one
// exists); their callback may be null.

class ISmsMessage
{
    ZU_INTERFACE(ISmsMessage)
    virtual ZuHandle GetHandle() = 0;
    virtual const std::vector<SmsAttachmentItem *> *GetAttachments() = 0;
    virtual uint32_t GetTime() = 0;
    virtual int IsOutgoing() = 0;
    virtual std::string *GetText(std::string *out) = 0;
    virtual int IsDeleted() = 0;
};

class ISmsConversation
{
    ZU_INTERFACE(ISmsConversation)
    virtual int GetMessageCount() = 0;
    virtual ISmsMessage *GetMessage(int index) = 0;
    // The participant addresses separated by ",".
    virtual std::string *GetAddresses(std::string *out) = 0;
    virtual ZuHandle GetHandle() = 0;
};

class ISmsDatabase
{
    ZU_INTERFACE(ISmsDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetConversationCount() = 0;
    virtual ISmsConversation *GetConversation(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    // Erases the conversations or messages with these handles.
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
    virtual const std::vector<SmsAttachmentItem *> *GetAttachments() = 0;
    virtual IDeviceJob *EraseAttachments(ZuHandleList ids, CCallBack *callback) = 0;
};

class IContactDatabase
{
    ZU_INTERFACE(IContactDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual ContactItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
};

class ICallLogDatabase
{
    ZU_INTERFACE(ICallLogDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual CallLogItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
};

class INoteDatabase
{
    ZU_INTERFACE(INoteDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual NoteItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
    virtual const std::vector<NoteAttachmentItem *> *GetAttachments() = 0;
    virtual IDeviceJob *EraseAttachments(ZuHandleList ids, CCallBack *callback) = 0;
};

class ISafariHistoryDatabase
{
    ZU_INTERFACE(ISafariHistoryDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual SafariHistoryItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
};

class ISafariCookieDatabase
{
    ZU_INTERFACE(ISafariCookieDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual SafariCookieItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
};

class ISafariCacheDatabase
{
    ZU_INTERFACE(ISafariCacheDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual SafariCacheItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
};

class IPhotoDatabase
{
    ZU_INTERFACE(IPhotoDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    // Hands back the item through the out-pointer; 0 on success, -1 when the
    // index is out of range (out set to null).
    virtual int GetItem(PhotoItem **out, int index) = 0;
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
};

class ICalendarDatabase
{
    ZU_INTERFACE(ICalendarDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual CalendarItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
};

class IBookmarkDatabase
{
    ZU_INTERFACE(IBookmarkDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual BookmarkItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
};

class IVoiceMemoDatabase
{
    ZU_INTERFACE(IVoiceMemoDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetCount() = 0;
    virtual VoiceMemoItem *GetItem(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
};

// A conversation of a chat app: GetMessageCount and GetMessage are its
// operations 0 and 1; the app's own session type adds the typed message.
class IChatSession
{
    ZU_INTERFACE(IChatSession)
    virtual int GetMessageCount() = 0;
    virtual ZuHandle GetHandle() = 0;
};

class IWhatsAppSession : public IChatSession
{
    ZU_INTERFACE(IWhatsAppSession)
    virtual WhatsAppMessageItem *GetMessage(int index) = 0;
    virtual const WhatsAppSessionInfo *GetInfo() = 0;
};

class IViberSession : public IChatSession
{
    ZU_INTERFACE(IViberSession)
    virtual ViberMessageItem *GetMessage(int index) = 0;
    virtual const ViberSessionInfo *GetInfo() = 0;
};

class IKikSession : public IChatSession
{
    ZU_INTERFACE(IKikSession)
    virtual KikMessageItem *GetMessage(int index) = 0;
    virtual const KikSessionInfo *GetInfo() = 0;
};

class IWeChatSession : public IChatSession
{
    ZU_INTERFACE(IWeChatSession)
    virtual WeChatMessageItem *GetMessage(int index) = 0;
    virtual const WeChatSessionInfo *GetInfo() = 0;
};

class IWhatsAppDatabase
{
    ZU_INTERFACE(IWhatsAppDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetSessionCount() = 0;
    virtual IWhatsAppSession *GetSession(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    // Erases the conversations or messages with these handles.
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
    virtual const std::vector<WhatsAppAttachmentItem *> *GetAttachments() = 0;
    virtual IDeviceJob *EraseAttachments(ZuHandleList ids, CCallBack *callback) = 0;
};

class IViberDatabase
{
    ZU_INTERFACE(IViberDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetSessionCount() = 0;
    virtual IViberSession *GetSession(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
};

class IKikDatabase
{
    ZU_INTERFACE(IKikDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetSessionCount() = 0;
    virtual IKikSession *GetSession(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
    virtual const std::vector<KikAttachmentItem *> *GetAttachments() = 0;
    virtual IDeviceJob *EraseAttachments(ZuHandleList ids, CCallBack *callback) = 0;
};

class IWeChatAccount
{
    ZU_INTERFACE(IWeChatAccount)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetSessionCount() = 0;
    virtual IWeChatSession *GetSession(int index) = 0;
    virtual IDeviceJob *EraseDeleted(CCallBack *callback) = 0;
    // Erases the conversations or messages of this account with these handles.
    virtual IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) = 0;
    virtual ZuHandle GetHandle() = 0;
    virtual std::string *GetName(std::string *out) = 0;
};

class IWeChatDatabase
{
    ZU_INTERFACE(IWeChatDatabase)
    virtual IDeviceJob *Load(CCallBack *callback) = 0;
    virtual int GetAccountCount() = 0;
    virtual IWeChatAccount *GetAccount(int index) = 0;
    // Looks an account up by the handle its GetHandle gave; null when unknown.
    virtual IWeChatAccount *FindAccount(ZuHandle handle) = 0;
    // Sets the selection of the message with this handle (checked 1 or 0): the
    // message's checked value from the next load of its account on. Returns 0, or
    // -1 for a handle the library does not know (nothing changes).
    virtual int SetMessageChecked(ZuHandle message, int checked) = 0;
};

class IPrivacyDataManager
{
    ZU_INTERFACE(IPrivacyDataManager)
    // Each getter returns 0 and sets *out, or returns -1 and sets *out to null.
    virtual int GetSmsDatabase(ISmsDatabase **out) = 0;
    virtual int GetContactDatabase(IContactDatabase **out) = 0;
    virtual int GetCallLogDatabase(ICallLogDatabase **out) = 0;
    virtual int GetNoteDatabase(INoteDatabase **out) = 0;
    virtual int Reserved4() = 0;
    virtual int Reserved5() = 0;
    virtual int GetPhotoDatabase(IPhotoDatabase **out) = 0;
    virtual int Reserved7() = 0;
    virtual int GetCalendarDatabase(ICalendarDatabase **out) = 0;
    virtual int GetBookmarkDatabase(IBookmarkDatabase **out) = 0;
    virtual int GetWhatsAppDatabase(IWhatsAppDatabase **out) = 0;
    virtual int GetVoiceMemoDatabase(IVoiceMemoDatabase **out) = 0;
    virtual int GetSafariHistoryDatabase(ISafariHistoryDatabase **out) = 0;
    virtual int Reserved13() = 0;
    virtual int GetWeChatDatabase(IWeChatDatabase **out) = 0;
    virtual int GetKikDatabase(IKikDatabase **out) = 0;
    virtual int GetSafariCookieDatabase(ISafariCookieDatabase **out) = 0;
    virtual int GetSafariCacheDatabase(ISafariCacheDatabase **out) = 0;
    virtual int Reserved18() = 0;
    virtual int GetViberDatabase(IViberDatabase **out) = 0;
};

class IBaseDevice
{
    ZU_INTERFACE(IBaseDevice)
    // Reports ZU_NOTIFY_CONNECTED, ZU_NOTIFY_NEED_TRUST or a failure code.
    virtual IDeviceJob *Connect(CCallBack *callback) = 0;
    virtual int Reserved1() = 0;
    // The same record as GetDeviceInfo, in a buffer of its own (the connect
    // callback reads it on a library thread while the GUI thread may read
    // the other). Each call refreshes it; call from one thread at a time.
    virtual int GetBaseInfo(DeviceInfo **out) = 0;
    virtual int Reserved3() = 0;
    // Getters return 0 and set *out, or return -1 and set *out to null.
    virtual int GetBackup(IDeviceBackup **out) = 0;
    virtual int GetRestore(IDeviceRestore **out) = 0;
    virtual int GetEraser(IDeviceEraser **out) = 0;
    virtual int GetPrivacyDataManager(IPrivacyDataManager **out) = 0;
    virtual int GetDataFiller(IDataFiller **out) = 0;
    virtual bool IsFindMyIPhoneOn() = 0;
    virtual bool IsBackupEncrypted() = 0;
    virtual bool IsLocked() = 0;
    // The device's record, refreshed by each call (free space follows what
    // the jobs did). Call from one thread at a time.
    virtual int GetDeviceInfo(DeviceInfo **out) = 0;
    virtual int GetStorageFilesCategory(ICleanCategory **out) = 0;
    virtual int GetPhotoCachesCategory(ICleanCategory **out) = 0;
    virtual int GetDownloadedTempCategory(ICleanCategory **out) = 0;
    virtual int GetCrashLogsCategory(ICleanCategory **out) = 0;
    virtual int GetPhotoCompressCategory(ICleanCategory **out) = 0;
    virtual int GetAppManager(IAppManager **out) = 0;
    virtual int Reserved19() = 0;
    virtual int GetLargeFilesCategory(ICleanCategory **out) = 0;
    virtual int GetTempFilesCategory(ICleanCategory **out) = 0;
    virtual int Reserved22() = 0;
    virtual int GetPhotoExportCategory(ICleanCategory **out) = 0;
    virtual int GetITunesCachesCategory(ICleanCategory **out) = 0;
    // Non-zero when the password is the backup password; the device's backup
    // is then no longer encrypted.
    virtual int VerifyBackupPassword(std::string password) = 0;
};

class IDeviceManager
{
    ZU_INTERFACE(IDeviceManager)
    // Starts reporting arrivals and removals to the receiver, on the manager's
    // thread, with userValue handed back. A later Start replaces the receiver.
    virtual int Start(CDeviceConnectCallBack *receiver, void *userValue) = 0;
};

#undef ZU_INTERFACE

extern "C" {
// Both return 0 on success and -1 (with *out null) on failure.
ZUDRIVER_EXPORT int CreateDeviceManager(IDeviceManager **out);
ZUDRIVER_EXPORT int GetiOSPrivacyCleanDevice(IBaseDevice **out, int handle);
}
