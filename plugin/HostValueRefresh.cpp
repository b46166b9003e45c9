#include "plugin/HostValueRefresh.h"

HostValueRefresh::HostValueRefresh (std::function<void()> tell) : tellHost (std::move (tell))
{
}

HostValueRefresh::~HostValueRefresh()
{
    cancelPendingUpdate();
}

void HostValueRefresh::request()
{
    requestedSinceSave = true;
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    requestingThread = juce::Thread::getCurrentThreadId();
    triggerAsyncUpdate();
}

void HostValueRefresh::deliverBeforeSave()
{
    cancelPendingUpdate();
    if (requestedSinceSave.exchange (false))
        tellHost();
}

// The message thread can have moved since the request (the host detached its run loop): then
// the host hears at its next save.
void HostValueRefresh::handleAsyncUpdate()
{
    if (juce::Thread::getCurrentThreadId() == requestingThread.load() && requestedSinceSave.exchange (false))
        tellHost();
}
