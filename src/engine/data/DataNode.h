// One value of an authored file, which remembers where it was written so that errors can name file, line and field.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class DataError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Specialised for each type that can be read from a DataNode; see Reader.h.
template <class T>
struct Reader;

// Cheap to copy: lists and maps share their entries.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    // Parses YAML. `file` is the name that errors give.
    static DataNode Parse(const std::string& text, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // The field this value stands under; the items of a list have the list's.
    const std::string& Key() const { return key; }

    // These three fail on a value of another kind. Null is an empty list or map.
    const std::string& Text() const;
    std::span<const DataNode> Items() const;
    std::span<const DataNode> Entries() const;

    const DataNode* Find(std::string_view field) const;
    const DataNode& Require(std::string_view field) const;
    void AllowOnly(std::initializer_list<std::string_view> fields) const;

    // Defined in Reader.h.
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view field, T fallback = {}) const;

    // New values that report their errors at this one's place.
    DataNode WithText(std::string newText) const;
    DataNode WithEntries(std::vector<DataNode> entries) const;
    DataNode Without(std::string_view field) const;

    // This value laid over `base`: maps merge key by key, a null drops the key, anything else replaces.
    DataNode Over(const DataNode& base) const;

    // "Templates/Kit/Button.yaml:12"
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class Resources;
    friend class DataNodeBuilder;

    Kind kind = Kind::Null;
    bool extended = false;  // Has a base of its own, so it replaces what it is laid over.
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::shared_ptr<const std::vector<DataNode>> children;
};
