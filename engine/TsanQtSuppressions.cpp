// Thread-checker suppressions for Qt's own thread hand-overs. Debian's Qt is not built
// with the thread checker and its QMutex waits on futexes the checker cannot see, so
// joining a QThread (QThread::wait, then deleting it) and queued signal delivery (the
// event is built on the emitting thread and read by the slot on the GUI thread, handed
// over under Qt's event-queue lock) look like races. Only those Qt paths are suppressed;
// our own code uses standard primitives the checker does see.
#if defined(VESTO_SANITIZE_THREAD)
extern "C" const char *__tsan_default_suppressions()
{
    return "race:QWaitCondition::~QWaitCondition\n"
           "race:QWaitCondition::wakeAll\n"
           "race:QThreadPrivate::finish\n"
           // Queued delivery: the event and its argument copies.
           "race:QObject::event\n"
           "race:QCoreApplicationPrivate::sendPostedEvents\n"
           // The hub's emit functions copy the arguments into the event. Named by their
           // file: clang's line tables name a function without its class.
           "race:engine/TaskCallback.cpp\n"
           // QtTest's watchdog thread.
           "race:libQt5Test.so\n";
}
#endif
