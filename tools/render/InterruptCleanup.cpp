#include "tools/render/InterruptCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>

#include <unistd.h>

namespace
{
// Fixed storage: the handler may only read memory and call async-signal-safe functions.
struct Slot
{
    std::atomic<bool> used { false };
    char path[PATH_MAX] {};
};

Slot slots[4];

extern "C" void removeFilesAndEnd (int signal)
{
    for (auto& slot : slots)
        if (slot.used.load())
            unlink (slot.path);
    // The handler was reset on entry: the signal, raised again, ends the tool with its own status.
    raise (signal);
}
} // namespace

InterruptCleanup::InterruptCleanup (const juce::File& file)
{
    const auto path = file.getFullPathName().toStdString();
    for (int i = 0; i < (int) std::size (slots) && path.size() < sizeof (Slot::path); ++i)
        if (! slots[i].used.load())
        {
            std::memcpy (slots[i].path, path.c_str(), path.size() + 1);
            slots[i].used.store (true);
            slot = i;
            return;
        }
    jassertfalse; // more temporary files than slots
}

InterruptCleanup::~InterruptCleanup()
{
    if (slot >= 0)
        slots[slot].used.store (false);
}

void InterruptCleanup::install()
{
    struct sigaction action
    {
    };
    action.sa_handler = removeFilesAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset (&action.sa_mask);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
        sigaction (signal, &action, nullptr);
    std::signal (SIGXFSZ, SIG_IGN);
}
