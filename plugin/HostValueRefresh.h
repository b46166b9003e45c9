#pragma once

#include <atomic>
#include <functional>

#include <juce_events/juce_events.h>

// Asks a VST3 host to read every parameter value again, after the plug-in kept another value
// than the host sent (a switch rounds, a choice takes a step): the host's own copy then
// matches what plays and what a saved state restores. A request is delivered once, after the
// call that made it, so a host part way through sending its values is not made to read the
// rest back before it sent them, and always when the host saves.
//
// The host is only ever called on its own UI thread. JUCE's message thread inside the plug-in
// is that thread only once the host has attached its run loop (on Linux); before, a request
// waits for the host's next save instead of reaching the host from a thread of ours while the
// host may be tearing the plug-in down.
class HostValueRefresh : private juce::AsyncUpdater
{
public:
    explicit HostValueRefresh (std::function<void()> tellHost);
    ~HostValueRefresh() override;

    // From the host's UI thread.
    void request();
    // When the host saves, from its UI thread: if anything was requested since the last save,
    // the host reads its values now.
    void deliverBeforeSave();

private:
    void handleAsyncUpdate() override;

    std::function<void()> tellHost;
    std::atomic<bool> requestedSinceSave { false };
    std::atomic<juce::Thread::ThreadID> requestingThread { nullptr };
};
