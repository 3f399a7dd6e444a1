#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/save/save_record.h"

namespace Ferrobin::Misc {

class IJsonContainer {
public:
    virtual ~IJsonContainer() = default;

    virtual std::string serialize() const = 0;
    virtual void initFromJson(std::string_view json) = 0;
};

/// A list as the JSON object {"list":[...]}. This brings in the full JSON header.
template <class T>
class JsonListContainer : public IJsonContainer {
public:
    JsonListContainer() = default;
    explicit JsonListContainer(std::string_view json) { JsonListContainer::initFromJson(json); }

    std::vector<T>& list() { return container.list; }
    const std::vector<T>& list() const { return container.list; }

    std::string serialize() const override { return ToSaveText({{"list", container.list}}); }

    /// Throws, and changes nothing, when the text is not such an object.
    void initFromJson(std::string_view json) override {
        container = {FromSaveText(json).value().value("list", std::vector<T>())};
    }

private:
    struct ListContainer {
        std::vector<T> list;
    };

    ListContainer container;
};

}  // namespace Ferrobin::Misc
