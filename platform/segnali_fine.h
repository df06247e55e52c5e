#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// The signals that end a desktop session's programs: SIGTERM at logout and shutdown, SIGHUP when
// the terminal that started the program closes. While an object lives, each of them calls the
// action it was given, from the event loop and never from the handler, which only writes a byte
// into a pipe. A signal that comes while the thread is busy or blocked waits there until the
// event loop runs again; a burst of them calls the action once. A signal that the process was
// started with ignored (nohup) stays ignored. Made once the application exists, one at a time.
// The handlers stay once the object has gone: a signal during the end is then only noted, and
// the end goes on as it was.
class SegnaliFine {
public:
    explicit SegnaliFine(std::function<void()> azione);
    ~SegnaliFine();
    SegnaliFine(const SegnaliFine&) = delete;
    SegnaliFine& operator=(const SegnaliFine&) = delete;

private:
    std::unique_ptr<QSocketNotifier> avviso_;
};
