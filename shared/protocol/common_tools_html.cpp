/*
 * Reduces a page to plain text and splits off what two markers enclose. MidStrEx_New cleans the
 * page with RemoveHTMLTags, drops the spaces and searches the result twice through Enclosure: once
 * to cut out every enclosed part, once to fetch the first. Enclosure returns views, so the
 * searched text must outlive them.
 */
#include <stdexcept>

#include <re2/re2.h>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "shared/protocol/common_tools.h"

namespace vesk::CommonTools {
namespace {

/// Finds what lies between two markers.
class Enclosure {
public:
    // The unnamed groups keep an alternation such as `a|b` inside its own marker.
    Enclosure(std::string_view flags, std::string_view start, std::string_view end)
        : pattern_(Format("(?{0})(?:{1})(?P<enclosed>.*?)(?:{2})", flags, start, end), RE2::Quiet) {
        if (!pattern_.ok()) throw std::invalid_argument(pattern_.error());
    }

    /// The first enclosed text whose start marker lies at or after `from`. It points into `text`.
    std::optional<std::string_view> Find(std::string_view text, size_t from = 0) const {
        // Group 0 is the whole match, hence the + 1. Groups in the start marker shift the number,
        // so it is looked up by name; the enclosed text is always the last element.
        std::vector<re2::StringPiece> groups(pattern_.NamedCapturingGroups().at("enclosed") + 1);
        if (from > text.size() ||
            !pattern_.Match(text, from, text.size(), RE2::UNANCHORED, groups.data(), static_cast<int>(groups.size()))) {
            return std::nullopt;
        }
        return std::string_view(groups.back().data(), groups.back().size());
    }

private:
    RE2 pattern_;
};

std::string WithoutEnclosed(std::string_view text, const Enclosure& enclosure) {
    std::string rest;
    size_t copied = 0;
    size_t from = 0;
    // `from` grows in every round, even when the enclosed text is empty, so the loop ends. It may
    // pass the end of the text, which Find answers with nothing.
    while (const std::optional<std::string_view> enclosed = enclosure.Find(text, from)) {
        const size_t begin = enclosed->data() - text.data();
        rest += text.substr(copied, begin - copied);
        copied = begin + enclosed->size();
        // An end marker may start the next pair.
        from = std::max(copied, from + 1);
    }
    return rest.append(text.substr(copied));
}

}  // namespace

std::string RemoveHTMLTags(std::string_view html) {
    static const RE2 kCode("(?is)<script.*?</script>|<style.*?</style>");
    static const RE2 kMarkup("(?i)<[^>]+>|&(nbsp|amp|shy|#160|#173|bull|lt|gt);");
    static const RE2 kBlankLines(R"(\r\n[\r\n\t |]*\r\n|\n[\r\n\t |]*\n)");
    static const RE2 kSpaces(R"([\t |]+)");

    std::string text(html);
    // Must run before the tags are removed, or the scripts and styles would remain as text.
    RE2::GlobalReplace(&text, kCode, " ");
    RE2::GlobalReplace(&text, kMarkup, " ");
    RE2::GlobalReplace(&text, kBlankLines, "\r\n");
    RE2::GlobalReplace(&text, kSpaces, " ");
    return std::string(Trim(text));
}

MarkedText MidStrEx_New(std::string_view html, std::string_view start, std::string_view end) {
    const std::string text = ReplaceAll(RemoveHTMLTags(html), " ", "");
    // With the markers `#` and `;`, `x#a;y` first becomes `x#;y`, then `x;y`, and linkStr is `a`.
    return {.fullStr = ReplaceAll(WithoutEnclosed(text, Enclosure("i", start, end)), start, ""),
            .linkStr = std::string(Enclosure("s", start, end).Find(text).value_or(""))};
}

}  // namespace vesk::CommonTools
