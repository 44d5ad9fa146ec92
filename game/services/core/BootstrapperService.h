#pragma once

namespace engine {
class GameObject;
}

// The services' start-up before the first scene: the object "[Services]", made from the template
// "Services" and kept for the whole run.
class BootstrapperService {
public:
    static constexpr const char* kTemplateName = "Services";
    static constexpr const char* kObjectName = "[Services]";

    // The services object, or none (with an error in the log) when the template is missing.
    static engine::GameObject* Execute();
};
