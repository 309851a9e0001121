#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

// Producers choose their own namespace prefixes, so elements and attributes go by their local names.

namespace vesk {

/// A parsed document, with the text that it points into.
class XmlDocument {
public:
    explicit XmlDocument(std::string text);
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    pugi::xml_node Root() const { return document_.document_element(); }

private:
    std::string text_;
    pugi::xml_document document_;
};

bool IsElement(pugi::xml_node node, std::string_view name);
/// An empty node, which has no children or attributes, if there is none.
pugi::xml_node ChildOf(pugi::xml_node parent, std::string_view name);
/// Empty if there is none.
std::string_view AttributeOf(pugi::xml_node element, std::string_view name);

}  // namespace vesk
