#pragma once

#include <atomic>
#include <functional>

#include <juce_events/juce_events.h>

// Asks a VST3 host to read every parameter value again, after the plug-in kept another value
// than the host sent (a switch rounds, a choice takes a step) or changed them all (a program
// change): the host's own copy then matches what plays and what a saved state restores.
// Requests are gathered and delivered once, after the call that made them, so a host part
// way through sending its values is not made to read the rest back before it sent them.
class HostValueRefresh : private juce::AsyncUpdater
{
public:
    explicit HostValueRefresh (std::function<void()> tellHost);
    ~HostValueRefresh() override;

    // From any thread.
    void request();
    // When the host saves, from its UI thread: if anything was requested since the last save,
    // the host reads its values now. The queued delivery runs on JUCE's message thread, which
    // in a plug-in need not be the host's (on Linux, until the host attaches its run loop),
    // so the host may not have read them yet.
    void deliverBeforeSave();

private:
    void handleAsyncUpdate() override;

    std::function<void()> tellHost;
    std::atomic<bool> pending { false };
    std::atomic<bool> requestedSinceSave { false };
};
