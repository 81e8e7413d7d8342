// ResourcePlugin: a plug-in the host hands the resource manager.
#pragma once

#include <string>

namespace ns_zarn {

// A plug-in made by the host. The resource manager calls Install and Initialise at
// start-up and Shutdown and Uninstall at shut-down; it never deletes plug-ins.
class Plugin {
public:
    virtual ~Plugin() = default;
    virtual const std::string& GetPathName() const = 0;
    virtual void Install() = 0;
    virtual void Initialise() = 0;
    virtual void Shutdown() = 0;
    virtual void Uninstall() = 0;
};

// A plug-in that registers serializers with the resource manager in Install and
// removes them in Uninstall.
class ResourcePlugin : public Plugin {};

} // namespace ns_zarn
