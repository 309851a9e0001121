/*
 * Parses XML in place and looks up elements and attributes by the part of the name after the
 * prefix. Nodes, and the views taken from them, point into the document's own text, so they last
 * only as long as the document.
 */
#include "foundation/workbook/xml.h"

#include "foundation/workbook/bytes.h"

namespace vesk {
namespace {

bool HasLocalName(std::string_view qualified, std::string_view name) {
    // The character before the suffix must be a colon: "x:row" matches "row", but "arrow" does
    // not.
    return qualified.ends_with(name) &&
           (qualified.size() == name.size() || qualified[qualified.size() - name.size() - 1] == ':');
}

}  // namespace

XmlDocument::XmlDocument(std::string text) : text_(std::move(text)) {
    // Whitespace that is an element's only content is kept, so a cell text of one space survives.
    const pugi::xml_parse_result result =
        document_.load_buffer_inplace(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) ThrowDamaged(result.description());
}

bool IsElement(pugi::xml_node node, std::string_view name) {
    return HasLocalName(node.name(), name);
}

pugi::xml_node ChildOf(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (IsElement(child, name)) return child;
    }
    return {};
}

std::string_view AttributeOf(pugi::xml_node element, std::string_view name) {
    for (pugi::xml_attribute each = element.first_attribute(); each; each = each.next_attribute()) {
        if (HasLocalName(each.name(), name)) return each.value();
    }
    return {};
}

}  // namespace vesk
