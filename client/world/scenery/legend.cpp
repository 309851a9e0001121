/*
 * Reads the text that defines props and surfaces and keeps both by name. The constructor goes
 * through the statements in order and remembers the latest prop and surface, to which the wisps
 * and coats that follow are added. Marks live only while reading, since each coat takes a copy of
 * its strokes.
 */
#include "client/world/scenery/legend.h"

#include "client/world/scenery/statement.h"
#include "foundation/text/format.h"

namespace vesk::scenery {
namespace {

using Marks = std::map<std::string, std::vector<Stroke>>;

template <class Value>
const Value& Named(const std::map<std::string, Value>& known, const std::string& name, std::string_view kind) {
    const auto found = known.find(name);
    if (found == known.end()) throw std::runtime_error(Format("unknown {0} {1}", kind, name));
    return found->second;
}

Art PictureOf(const Statement& line) {
    return Format("art/scenery/{0}.svg", line.Word(0));
}

Wisps ReadWisps(const Statement& line) {
    return {.picture = PictureOf(line),
            .from = line.Pair("from"),
            .to = line.Pair("to"),
            .spread = line.Number("spread", 0),
            .seconds = line.Length("seconds"),
            .count = static_cast<int>(line.Number("count", 1))};
}

Prop ReadProp(const Statement& line) {
    return {.picture = PictureOf(line),
            .flat = line.Has("flat"),
            .blocks = line.Pair("blocks"),
            .opens = line.Pair("opens"),
            .sign = line.Pair("sign"),
            .roams = line.Number("roams", 0)};
}

// Gets every statement that the constructor does not know by its verb, so a misspelt one ends here
// as an unknown verb.
Coat ReadCoat(const Statement& line, const Marks& marks) {
    using enum Coat::Kind;
    const std::map<std::string, Coat::Kind> kinds{
        {"fill", Fill}, {"blotches", Blotches}, {"slabs", Slabs}, {"strew", Strew}, {"fringe", Fringe}};
    Coat coat{.kind = Named(kinds, line.Verb, "verb"),
              .opacity = line.Number("opacity", 1),
              .grow = line.Number("grow", 0),
              .rough = line.Number("rough", 0),
              .drop = line.Number("drop", 0)};
    // The colours may stand anywhere among the words, as the # alone marks them.
    std::ranges::copy_if(line.Words, std::back_inserter(coat.colours), [](auto& word) { return word[0] == '#'; });
    if (coat.colours.empty()) throw std::runtime_error("a coat needs a colour");
    if (coat.kind == Blotches || coat.kind == Slabs) coat.size = {line.Length("width"), line.Length("depth")};
    // Blotches need both a size and a spacing; a fill needs neither.
    if (coat.kind != Fill && coat.kind != Slabs) coat.spacing = line.Length("every");
    // The mark's name must be the first word, before the colours, and strokes added to that mark
    // later do not reach this coat.
    if (coat.kind == Strew || coat.kind == Fringe) coat.mark = Named(marks, line.Word(0), "mark");
    return coat;
}

}  // namespace

Legend::Legend(std::string_view text) {
    Marks marks;
    std::shared_ptr<Prop> prop;
    std::shared_ptr<Surface> surface;
    ReadStatements(text, [&](const Statement& line) {
        if (line.Verb == "prop") {
            // The map and the local pointer share one object, so wisps read later still reach the
            // stored prop. A repeated name replaces the earlier entry.
            prop = props_[line.Word(0)] = std::make_shared<Prop>(ReadProp(line));
        } else if (line.Verb == "wisps") {
            if (!prop) throw std::runtime_error("wisps need a prop");
            prop->wisps.push_back(ReadWisps(line));
        } else if (line.Verb == "mark") {
            // Repeating a mark's name adds a stroke on top of its earlier ones.
            marks[line.Word(0)].push_back({line.Words.size() > 1 ? line.Word(1) : "", line.Text});
        } else if (line.Verb == "surface") {
            surface = surfaces_[line.Word(0)] = std::make_shared<Surface>();
            surface->blocks = line.Has("blocks");
            // Ground that blocks is bare without saying so.
            surface->bare = surface->blocks || line.Has("bare");
        } else {
            // Read before the surface is checked, so an unknown verb is reported as such even
            // ahead of the first surface.
            Coat coat = ReadCoat(line, marks);
            if (!surface) throw std::runtime_error("a coat needs a surface");
            surface->coats.push_back(std::move(coat));
        }
    });
}

std::shared_ptr<const Prop> Legend::PropNamed(const std::string& name) const {
    // The caller shares ownership, so a prop can outlive the legend, but cannot be changed through
    // this pointer.
    return Named(props_, name, "prop");
}

std::shared_ptr<const Surface> Legend::SurfaceNamed(const std::string& name) const {
    return Named(surfaces_, name, "surface");
}

}  // namespace vesk::scenery
