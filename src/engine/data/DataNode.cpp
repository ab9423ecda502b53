/*
 * Parses YAML into a tree of DataNode values and looks up, checks and rebuilds parts of it. Parse
 * hands the yaml-cpp document to the builder, which copies file, line and key down into the nodes,
 * so Fail can name a place without a link to the parent. The accessors check the kind first and
 * throw through Fail. The With functions, Without and Over leave this node and the entries it
 * shares as they are and return a changed copy.
 */
#include "engine/data/DataNode.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

class DataNodeBuilder {
public:
    // `node` arrives with its place and key set; a YAML null matches neither branch and so stays
    // Kind::Null.
    static DataNode Convert(const YAML::Node& source, DataNode node) {
        if (source.IsScalar()) {
            node.kind = DataNode::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence() || source.IsMap()) {
            // The kind is set only after the children are built. They start as copies of `node`,
            // so a null child would otherwise come out as a map or list.
            node.children = std::make_shared<std::vector<DataNode>>(ConvertChildren(source, node));
            node.kind = source.IsMap() ? DataNode::Kind::Map : DataNode::Kind::List;
        }
        return node;
    }

private:
    static std::vector<DataNode> ConvertChildren(const YAML::Node& source, const DataNode& parent) {
        std::vector<DataNode> children;
        for (const auto& entry : source) {
            DataNode child = parent;
            if (source.IsSequence()) {
                // yaml-cpp counts lines from 0, people from 1.
                child.line = entry.Mark().line + 1;
                children.push_back(Convert(entry, std::move(child)));
                continue;
            }
            child.key = entry.first.Scalar();
            child.line = entry.first.Mark().line + 1;
            // Only earlier entries are in the list yet, so the error names the second of the two.
            if (std::ranges::count(children, child.key, &DataNode::key) > 0) child.Fail("is given twice");
            children.push_back(Convert(entry.second, std::move(child)));
        }
        return children;
    }
};

DataNode DataNode::Parse(const std::string& text, const std::string& file) {
    DataNode root;
    root.file = std::make_shared<std::string>(file);
    root.line = 1;
    try {
        // A DataError from the builder is no YAML::Exception, so it passes the catch below with
        // its own line.
        return DataNodeBuilder::Convert(YAML::Load(text), root);
    } catch (const YAML::Exception& error) {
        root.line = error.mark.line + 1;
        root.Fail(error.msg);
    }
}

const std::string& DataNode::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

std::span<const DataNode> DataNode::Items() const {
    if (IsNull()) return {};
    if (!IsList()) Fail("expected a list");
    return *children;
}

std::span<const DataNode> DataNode::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected a map of fields");
    return *children;
}

// The pointer leads into the shared entries and holds only while some node keeps them. A null
// value gives nullptr; a scalar or a list throws.
const DataNode* DataNode::Find(std::string_view field) const {
    for (const DataNode& entry : Entries()) {
        if (entry.key == field) return &entry;
    }
    return nullptr;
}

const DataNode& DataNode::Require(std::string_view field) const {
    const DataNode* entry = Find(field);
    if (!entry) Fail(fmt::format("the field '{}' is missing", field));
    return *entry;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> fields) const {
    for (const DataNode& entry : Entries()) {
        if (std::ranges::find(fields, entry.key) == fields.end()) entry.Fail("unknown field");
    }
}

DataNode DataNode::WithText(std::string newText) const {
    DataNode node = *this;
    node.kind = Kind::Scalar;
    node.text = std::move(newText);
    node.children.reset();
    return node;
}

// A list stays a list; any other kind, null included, becomes a map.
DataNode DataNode::WithEntries(std::vector<DataNode> entries) const {
    DataNode node = *this;
    node.kind = IsList() ? Kind::List : Kind::Map;
    node.children = std::make_shared<std::vector<DataNode>>(std::move(entries));
    return node;
}

DataNode DataNode::Without(std::string_view field) const {
    std::vector<DataNode> entries(Entries().begin(), Entries().end());
    std::erase_if(entries, [field](const DataNode& entry) { return entry.key == field; });
    return WithEntries(std::move(entries));
}

// {a: 1, b: 2} over {b: 3, c: 4} gives {b: 2, c: 4, a: 1}: the base's order stays and new keys go
// to the end. A null whose key the base lacks is kept as a null entry.
DataNode DataNode::Over(const DataNode& base) const {
    if (!IsMap() || !base.IsMap() || extended) return *this;

    std::vector<DataNode> merged = *base.children;
    for (const DataNode& entry : *children) {
        const auto inherited = std::ranges::find(merged, entry.key, &DataNode::key);
        if (inherited == merged.end()) {
            merged.push_back(entry);
        } else if (entry.IsNull()) {
            merged.erase(inherited);
        } else {
            *inherited = entry.Over(*inherited);
        }
    }
    return WithEntries(std::move(merged));
}

std::string DataNode::Place() const { return file ? fmt::format("{}:{}", *file, line) : "(code)"; }

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", Place(), key, key.empty() ? "" : ": ", problem));
}
