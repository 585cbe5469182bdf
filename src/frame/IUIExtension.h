// The form openings the wallet asks for: a form by id with its open argument,
// and a toast. The base opens nothing.
#pragma once
#include <any>
#include <string>

namespace Mossvale {

class IUIExtension {
public:
    virtual ~IUIExtension() = default;

    virtual void OpenUIForm(int formId, std::any userData) { (void)formId, (void)userData; }
    // A toast with the localised text of the key.
    virtual void OpenTipForm(const std::string& key) { (void)key; }
};

}  // namespace Mossvale
