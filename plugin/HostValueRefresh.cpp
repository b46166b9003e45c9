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
    pending = true;
    triggerAsyncUpdate();
}

void HostValueRefresh::deliverBeforeSave()
{
    cancelPendingUpdate();
    pending = false;
    if (requestedSinceSave.exchange (false))
        tellHost();
}

void HostValueRefresh::handleAsyncUpdate()
{
    if (pending.exchange (false))
        tellHost();
}
