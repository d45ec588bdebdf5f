// The desktop binding of HostBinding: the host services the desktop program (or a test)
// installed in engine::Host. Without services every method is missing, as with a Java host class
// that lacks it.
#include "bridge/HostBinding.h"

#include "platform/host/Host.h"

bool HostBinding::callMethod(const std::string& command)
{
    return engine::Host::shared().callMethod(command);
}

std::optional<std::string> HostBinding::getParam(const std::string& name)
{
    return engine::Host::shared().getParam(name);
}

bool HostBinding::shareWithJpg(const std::string& path)
{
    return engine::Host::shared().shareWithJpg(path);
}
