/*
 * Reads named streams out of a compound file, and writes such a file from a set of streams. On
 * reading, the constructor checks the header, then loads the table of sectors, then the directory,
 * whose chain needs that table; TopLevel walks the directory and copies out the matches, loading
 * the mini stream at the first short one. On writing, Place settles the sector numbers before
 * Write puts out a byte, so the two must take the parts in the same order. Damaged input ends in a
 * WorkbookError.
 */
#include "foundation/workbook/compound_file.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/text/strings.h"
#include "foundation/workbook/bytes.h"

// A compound file is a header and then sectors of one size; sector n lies at (n + 1) sectors into the file. A table
// chains the sectors of each stream. The sectors that hold the table are listed in the header and, beyond the first
// 109, in a chain of sectors whose last slot names the next. Streams shorter than a cutoff lie in 64-byte pieces of one
// stream, the mini stream, chained by a second table. The directory is a stream of 128-byte entries: the first is the
// root, and the entries of a storage form a binary tree under its child.
//
// The reader takes every number in the file as hostile: each chain is bounded by the sectors that exist and may not
// meet itself, and the directory is walked with a stack of its own, so no input can loop, recurse or claim memory
// beyond its size.

namespace vesk {
namespace {

constexpr std::string_view kSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
// The 109 slots of four bytes from offset 76 on fill the header up to byte 512. The 32 units of a
// name include its closing null.
constexpr size_t kHeaderSize = 512, kEntrySize = 128, kTablesInHeader = 109, kMaxEntries = 4096, kNameUnits = 32;
constexpr size_t kSectorShift = 9, kMiniSectorShift = 6, kMiniStreamCutoff = 4096;
// Marks that stand in the table in place of a next sector. Chain stops at kEndOfChain alone; the
// others lie far above the number of sectors, so a chain that meets one is refused.
constexpr uint32_t kListSector = 0xFFFFFFFC, kTableSector = 0xFFFFFFFD, kEndOfChain = 0xFFFFFFFE, kFree = 0xFFFFFFFF;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;

namespace field {
// Byte offsets into the header. Some share a name with a constant above, which holds the value and
// not its place.
constexpr size_t kMinorVersion = 24, kSectorShift = 30, kMiniSectorShift = 32;
constexpr size_t kTableSectors = 44, kDirectory = 48, kMiniStreamCutoff = 56, kMiniTable = 60, kMiniTableSectors = 64;
constexpr size_t kTableList = 68, kTablesInHeader = 76;
}  // namespace field

namespace entry {
// Byte offsets into one directory entry, whose name takes the 64 bytes before kNameLength.
constexpr size_t kNameLength = 64, kType = 66, kLeft = 68, kRight = 72, kChild = 76, kStart = 116, kSize = 120;
}  // namespace entry

enum class EntryType : uint8_t { Empty = 0, Storage = 1, Stream = 2, Root = 5 };

template <class T>
T NumberAt(std::string_view bytes, size_t offset) {
    // An offset past the end is pulled back to it, so that the read fails as a damaged workbook
    // and not with the exception that substr would throw.
    FieldReader fields(bytes.substr(std::min(offset, bytes.size())));
    return fields.Read<T>();
}

// One directory entry, for reader and writer alike. The three links are indexes into the
// directory, or kNoEntry. `start` is a sector, or a piece of the mini stream if the size is below
// the cutoff. The reader does not fill in `red`, as its walk does not depend on the tree's
// colours.
struct Entry {
    std::u16string name;
    EntryType type;
    uint32_t left, right, child, start;
    uint64_t size;
    bool red = false;
};

class CompoundReader {
public:
    explicit CompoundReader(std::string_view bytes) : bytes_(bytes) {
        if (bytes.size() < kHeaderSize || !IsCompoundFile(bytes)) ThrowDamaged("its container has no header");
        const uint16_t shift = NumberAt<uint16_t>(bytes, field::kSectorShift);
        // Sectors are of 512 bytes (shift 9) or 4096 (shift 12), and mini pieces of 64.
        if ((shift != 9 && shift != 12) || NumberAt<uint16_t>(bytes, field::kMiniSectorShift) != kMiniSectorShift) {
            ThrowDamaged("its sectors have an impossible size");
        }
        sector_size_ = size_t{1} << shift;
        wide_sizes_ = shift != kSectorShift;  // the older version leaves the upper half of a stream's size undefined
        // Leaves out the first sector's room, which the header takes, and counts a last sector
        // that is cut short: 1,100 bytes in sectors of 512 give (1100 - 1) / 512 = 2, the second
        // with 76 bytes.
        sectors_ = bytes.size() <= sector_size_ ? 0 : (bytes.size() - 1) / sector_size_;
        mini_cutoff_ = NumberAt<uint32_t>(bytes, field::kMiniStreamCutoff);
        ReadTable();
        ReadDirectory();
    }

    /// Those of the `wanted` streams that lie at the top level, found without recursion and refused where the tree
    /// meets itself.
    CompoundStreams TopLevel(const std::set<std::string>& wanted) {
        std::vector<std::pair<std::u16string, std::string>> names;
        for (const std::string& name : wanted) names.emplace_back(ToUtf16(name), name);

        CompoundStreams streams;
        std::vector<bool> seen(entries_.size());
        // The root is marked beforehand, so that a link back to it counts as a circle too.
        seen[0] = true;
        std::vector<uint32_t> pending{entries_[0].child};
        while (!pending.empty()) {
            const uint32_t id = pending.back();
            pending.pop_back();
            // Must come before the check of the range, which kNoEntry would fail.
            if (id == kNoEntry) continue;
            if (id >= entries_.size()) ThrowDamaged("its directory names an entry that it lacks");
            if (seen[id]) ThrowDamaged("its directory runs in a circle");
            seen[id] = true;
            const Entry& found = entries_[id];
            // Siblings are followed from entries of every type, but the child of a storage is not,
            // which keeps the walk to the top level.
            pending.push_back(found.left);
            pending.push_back(found.right);
            if (found.type != EntryType::Stream) continue;
            // Names must match exactly, case included, and of two entries with one name the first
            // that the walk reaches is kept.
            const auto name = std::ranges::find(names, found.name, &std::pair<std::u16string, std::string>::first);
            if (name != names.end() && !streams.contains(name->second)) streams[name->second] = Stream(found);
        }
        return streams;
    }

private:
    /// May be short if it is the last.
    std::string_view Sector(uint32_t sector) const {
        return bytes_.substr((size_t{sector} + 1) * sector_size_, sector_size_);
    }

    std::string_view WholeSector(uint32_t sector) const {
        // This check also lets callers use the sector as an index into a vector of `sectors_`
        // items, so it has to run before they do.
        if (sector >= sectors_) ThrowDamaged("a table lies outside the file");
        const std::string_view bytes = Sector(sector);
        if (bytes.size() < sector_size_) ThrowDamaged("a table is cut short");
        return bytes;
    }

    size_t Slots() const { return sector_size_ / sizeof(uint32_t); }

    void ReadTable() {
        const uint32_t count = NumberAt<uint32_t>(bytes_, field::kTableSectors);
        // Each sector of the table is itself in the file, so this bounds the memory claimed below
        // by the file's size.
        if (count > sectors_) ThrowDamaged("its table of sectors is larger than the file");
        std::vector<uint32_t> table_sectors;
        for (size_t index = 0; index < std::min<size_t>(count, kTablesInHeader); ++index) {
            table_sectors.push_back(NumberAt<uint32_t>(bytes_, field::kTablesInHeader + index * sizeof(uint32_t)));
        }
        std::vector<bool> seen(sectors_);
        // Runs only when the header's 109 slots were not enough: with a count of 111, the last two
        // come from the first sector of the list. The count ends the loop, not a mark in the list.
        for (uint32_t list = NumberAt<uint32_t>(bytes_, field::kTableList); table_sectors.size() < count;) {
            const std::string_view sector = WholeSector(list);
            if (seen[list]) ThrowDamaged("its list of tables runs in a circle");
            seen[list] = true;
            for (size_t index = 0; index + 1 < Slots() && table_sectors.size() < count; ++index) {
                table_sectors.push_back(NumberAt<uint32_t>(sector, index * sizeof(uint32_t)));
            }
            list = NumberAt<uint32_t>(sector, (Slots() - 1) * sizeof(uint32_t));
        }
        table_.resize(table_sectors.size() * Slots());
        for (size_t index = 0; index < table_sectors.size(); ++index) {
            const std::string_view sector = WholeSector(table_sectors[index]);
            // The slots can be copied as they lie, because file and machine are both
            // little-endian.
            std::memcpy(&table_[index * Slots()], sector.data(), sector_size_);
        }
    }

    /// The first `most` pieces of the chain from `start`, where `table` links pieces of which `limit` exist.
    static std::vector<uint32_t> Chain(const std::vector<uint32_t>& table, size_t limit, uint32_t start, size_t most) {
        // The table may have fewer slots than the file has sectors, or more; a piece needs both a
        // slot and a place.
        limit = std::min(limit, table.size());
        std::vector<uint32_t> chain;
        std::vector<bool> seen(limit);
        // Stops at `most` even if the chain goes on. One that ends sooner comes back short,
        // without an error, and it is for the caller to notice. The step to `table[piece]` is in
        // range because the body has checked the piece.
        for (uint32_t piece = start; piece != kEndOfChain && chain.size() < most; piece = table[piece]) {
            if (piece >= limit) ThrowDamaged("a chain of sectors leads outside the file");
            if (seen[piece]) ThrowDamaged("a chain of sectors runs in a circle");
            seen[piece] = true;
            chain.push_back(piece);
        }
        return chain;
    }

    std::string Sectors(uint32_t start, uint64_t size) const {
        // Comes before the reservation and the rounding up, so that a huge size neither claims
        // memory nor overflows.
        if (size > bytes_.size()) ThrowDamaged("a stream is larger than its container");
        std::string content;
        content.reserve(size);
        // A stream of 1,300 bytes in sectors of 512 takes three: 512, 512 and the first 276 of the
        // last.
        for (const uint32_t sector : Chain(table_, sectors_, start, (size + sector_size_ - 1) / sector_size_)) {
            content += Sector(sector).substr(0, size - content.size());
        }
        // Catches both a chain that ended early and a last sector that the file cuts off.
        if (content.size() < size) ThrowDamaged("a stream is cut short");
        return content;
    }

    void ReadDirectory() {
        // One sector more than the limit allows, so that a directory that is too long shows
        // itself: with sectors of 512 bytes, 4096 / 4 + 1 = 1025 sectors would hold 4,100 entries.
        const size_t most = kMaxEntries / (sector_size_ / kEntrySize) + 1;
        const auto chain = Chain(table_, sectors_, NumberAt<uint32_t>(bytes_, field::kDirectory), most);
        if (chain.size() * (sector_size_ / kEntrySize) > kMaxEntries) ThrowDamaged("its directory is absurdly long");
        for (const uint32_t sector : chain) {
            const std::string_view entries = WholeSector(sector);
            for (size_t offset = 0; offset < sector_size_; offset += kEntrySize) {
                const std::string_view bytes = entries.substr(offset, kEntrySize);
                // The length is in bytes and counts the closing null, which is taken off below: a
                // name of four letters has length 10, so five units are copied and four stay. The
                // cap keeps the copy within the 64 bytes of the name.
                const size_t units =
                    std::min<size_t>(NumberAt<uint16_t>(bytes, entry::kNameLength), 2 * kNameUnits) / 2;
                std::u16string name(units, u'\0');
                std::memcpy(name.data(), bytes.data(), units * 2);
                while (!name.empty() && name.back() == u'\0') name.pop_back();
                uint64_t size = NumberAt<uint64_t>(bytes, entry::kSize);
                if (!wide_sizes_) size &= std::numeric_limits<uint32_t>::max();
                entries_.push_back({std::move(name), static_cast<EntryType>(NumberAt<uint8_t>(bytes, entry::kType)),
                                    NumberAt<uint32_t>(bytes, entry::kLeft), NumberAt<uint32_t>(bytes, entry::kRight),
                                    NumberAt<uint32_t>(bytes, entry::kChild), NumberAt<uint32_t>(bytes, entry::kStart),
                                    size});
            }
        }
        if (entries_.empty()) ThrowDamaged("its directory is empty");
    }

    std::string Stream(const Entry& stream) {
        // The cutoff is the one in this file's header, not the constant that the writer uses.
        if (stream.size >= mini_cutoff_) return Sectors(stream.start, stream.size);
        if (stream.size > bytes_.size()) ThrowDamaged("a stream is larger than its container");
        if (!mini_table_) ReadMiniStream();
        constexpr size_t kMiniSector = size_t{1} << kMiniSectorShift;
        // Rounds up, so a last piece that is cut short still counts: 130 bytes make three pieces.
        const size_t limit = (mini_stream_.size() + kMiniSector - 1) / kMiniSector;
        std::string content;
        for (const uint32_t piece :
             Chain(*mini_table_, limit, stream.start, (stream.size + kMiniSector - 1) / kMiniSector)) {
            content += std::string_view(mini_stream_)
                           .substr(piece * kMiniSector, std::min(kMiniSector, stream.size - content.size()));
        }
        if (content.size() < stream.size) ThrowDamaged("a stream is cut short");
        return content;
    }

    void ReadMiniStream() {
        const Entry& root = entries_[0];
        // The root entry's start and size describe the mini stream, which lies in ordinary sectors
        // and so is read through the main table.
        mini_stream_ = Sectors(root.start, root.size);
        const uint32_t count = NumberAt<uint32_t>(bytes_, field::kMiniTableSectors);
        // A count beyond the file is cut down to the sectors that exist; if the chain is shorter
        // than that, Sectors throws.
        const std::string table =
            Sectors(NumberAt<uint32_t>(bytes_, field::kMiniTable), std::min<uint64_t>(count, sectors_) * sector_size_);
        // From here on the table counts as loaded, even if it is empty, so later short streams do
        // not read it again.
        mini_table_.emplace();
        for (size_t offset = 0; offset < table.size(); offset += sizeof(uint32_t)) {
            mini_table_->push_back(NumberAt<uint32_t>(table, offset));
        }
    }

    std::string_view bytes_;
    size_t sector_size_, sectors_;
    bool wide_sizes_;
    uint64_t mini_cutoff_;
    // Slot n holds the sector that follows sector n in its stream, or one of the marks above.
    std::vector<uint32_t> table_;
    std::vector<Entry> entries_;
    std::string mini_stream_;
    // Without a value until the first stream below the cutoff is asked for; `mini_stream_` is
    // filled along with it.
    std::optional<std::vector<uint32_t>> mini_table_;
};

/// Places the streams of a compound file, sector by sector, and then writes it.
class CompoundWriter {
public:
    // Keeps views of the contents, not copies, so `streams` must outlive the writer. The root is
    // entry 0, which makes `contents_[i]` the content of `entries_[i + 1]`; Place relies on that
    // shift.
    explicit CompoundWriter(const CompoundStreams& streams) {
        entries_.push_back({u"Root Entry", EntryType::Root, kNoEntry, kNoEntry, kNoEntry, kEndOfChain, 0});
        for (const auto& [name, content] : streams) {
            std::u16string wide = ToUtf16(name);
            // At most 31 units, since the closing null needs the last of the 32.
            if (wide.empty() || wide.size() >= kNameUnits) throw WorkbookError("a stream's name can't be written");
            entries_.push_back(
                {std::move(wide), EntryType::Stream, kNoEntry, kNoEntry, kNoEntry, kEndOfChain, content.size()});
            contents_.push_back(content);
        }
        Place();
    }

    // Appends the parts in the order in which Place numbered them: long streams, mini stream, mini
    // table, directory, table, list. Each is padded to whole sectors; a part moved or left
    // unpadded would shift every sector number after it.
    std::string Write() const {
        std::string file = Header();
        for (const std::string_view content : contents_) {
            if (content.size() >= kMiniStreamCutoff) AppendPadded(file, content, kSector);
        }
        std::string mini_stream;
        for (const std::string_view content : contents_) {
            if (content.size() < kMiniStreamCutoff) AppendPadded(mini_stream, content, kMiniSector);
        }
        AppendPadded(file, mini_stream, kSector);
        AppendPadded(file, Numbers(mini_table_), kSector);
        std::string directory;
        for (const Entry& entry : entries_) directory += EntryBytes(entry);
        // Four entries fill a sector, so a root with four streams gets three empty entries after
        // it.
        while (directory.size() % kSector)
            directory += EntryBytes({u"", EntryType::Empty, kNoEntry, kNoEntry, kNoEntry, 0, 0});
        file += directory;
        AppendPadded(file, Numbers(table_), kSector, '\xFF');
        // Each sector of the list names 127 sectors of the table and, in its last slot, the next
        // of the list. With 240 table sectors there are two: the first names those from 109 to
        // 235, the second those from 236 to 239, and its other slots stay free.
        for (size_t list = 0; list < lists_; ++list) {
            std::vector<uint32_t> slots(kSlots, kFree);
            for (size_t index = 0; index + 1 < kSlots; ++index) {
                const size_t table = kTablesInHeader + list * (kSlots - 1) + index;
                if (table < tables_) slots[index] = first_table_ + table;
            }
            slots.back() = list + 1 < lists_ ? first_list_ + list + 1 : kEndOfChain;
            file += Numbers(slots);
        }
        return file;
    }

private:
    static constexpr size_t kSector = size_t{1} << kSectorShift, kMiniSector = size_t{1} << kMiniSectorShift;
    static constexpr size_t kSlots = kSector / sizeof(uint32_t);

    static size_t Pieces(size_t size, size_t piece) { return (size + piece - 1) / piece; }

    /// Chains `count` pieces from `first` on.
    static uint32_t Run(std::vector<uint32_t>& table, size_t count) {
        // An empty stream takes no sector, and its entry starts at the end mark.
        if (count == 0) return kEndOfChain;
        const size_t first = table.size();
        // The pieces lie one after another, so each slot names the next number: three pieces added
        // to a table of five slots write 6, 7 and the end mark, and the run starts at 5.
        for (size_t index = 1; index < count; ++index) table.push_back(first + index);
        table.push_back(kEndOfChain);
        return first;
    }

    void Place() {
        for (size_t index = 0; index < contents_.size(); ++index) {
            if (contents_[index].size() >= kMiniStreamCutoff) {
                entries_[index + 1].start = Run(table_, Pieces(contents_[index].size(), kSector));
            }
        }
        // Short streams are numbered in pieces of the mini stream, with a table of their own.
        // Write gathers them in this same order.
        for (size_t index = 0; index < contents_.size(); ++index) {
            if (contents_[index].size() < kMiniStreamCutoff) {
                entries_[index + 1].start = Run(mini_table_, Pieces(contents_[index].size(), kMiniSector));
            }
        }
        // Counts whole pieces, so streams of 100 and 10 bytes make 2 + 1 pieces, or 192 bytes. It
        // has to be taken before the mini table is filled up with free slots below, which would
        // count as content.
        entries_[0].size = mini_table_.size() * kMiniSector;
        entries_[0].start = Run(table_, Pieces(entries_[0].size, kSector));
        first_mini_table_ = Run(table_, Pieces(mini_table_.size() * sizeof(uint32_t), kSector));
        directory_ = Run(table_, Pieces(entries_.size() * kEntrySize, kSector));
        // The tables must also chain the sectors that hold them and the list of them.
        const size_t placed = table_.size();
        // Adding a sector to the table can call for another, so the count grows until the slots
        // suffice. With 127 sectors placed, one table sector does, as its 128 slots cover itself
        // too; with 128 placed, it takes two.
        while (kSlots * tables_ < placed + tables_ + lists_) {
            ++tables_;
            lists_ = tables_ > kTablesInHeader ? Pieces(tables_ - kTablesInHeader, kSlots - 1) : 0;
        }
        first_table_ = placed;
        // These sectors belong to no chain, so their slots carry marks that say what they hold.
        table_.insert(table_.end(), tables_, kTableSector);
        first_list_ = table_.size();
        table_.insert(table_.end(), lists_, kListSector);
        // Fills the table up to whole sectors, as the mini table is below.
        table_.resize(tables_ * kSlots, kFree);
        mini_table_.resize(Pieces(mini_table_.size(), kSlots) * kSlots, kFree);
        LinkTree();
    }

    /// A balanced tree of the root's children, in the order that the format sorts names by: the deepest row red, the
    /// rest black.
    void LinkTree() {
        std::vector<uint32_t> sorted;
        for (uint32_t id = 1; id < entries_.size(); ++id) sorted.push_back(id);
        // Shorter names come first, whatever their letters; names of one length are compared unit
        // by unit with a to z raised to capitals.
        std::ranges::sort(sorted, [&](uint32_t a, uint32_t b) {
            const auto key = [&](uint32_t id) {
                std::u16string upper = entries_[id].name;
                for (char16_t& unit : upper) unit = unit >= u'a' && unit <= u'z' ? unit - (u'a' - u'A') : unit;
                return std::pair(upper.size(), upper);
            };
            return key(a) < key(b);
        });
        // The number of rows in the tree: 2 for three names, 3 for four.
        size_t depth = 0;
        while ((size_t{1} << depth) <= sorted.size()) ++depth;
        // A stretch of `sorted` still to be hung into the tree, and the link that is to point at
        // its middle. The pointers go into `entries_`, which must not grow while the walk runs.
        struct Span {
            size_t begin, end, level;
            uint32_t* link;
        };
        std::vector<Span> pending{{0, sorted.size(), 1, &entries_[0].child}};
        while (!pending.empty()) {
            const Span span = pending.back();
            pending.pop_back();
            // The link of an empty stretch keeps its kNoEntry.
            if (span.begin == span.end) continue;
            const size_t middle = span.begin + (span.end - span.begin) / 2;
            Entry& node = entries_[sorted[middle]];
            *span.link = sorted[middle];
            // The top node stays black even where it is the only row, as with a single stream.
            node.red = span.level == depth && span.level > 1;
            pending.push_back({span.begin, middle, span.level + 1, &node.left});
            pending.push_back({middle + 1, span.end, span.level + 1, &node.right});
        }
    }

    std::string Header() const {
        std::string header(kSignature);
        header.resize(field::kMinorVersion, '\0');
        // The loop variable's type sets the width, two bytes for each number. The last two land on
        // the offsets of the sector shift and the mini sector shift, and must agree with
        // kSectorShift and kMiniSectorShift.
        for (const uint16_t number : {0x3E, 3, 0xFFFE, 9, 6}) header += LittleEndian(number);
        header.resize(field::kTableSectors, '\0');
        const auto mini_table_sectors = static_cast<uint32_t>(Pieces(mini_table_.size() * sizeof(uint32_t), kSector));
        // Eight numbers of four bytes from offset 44 on, ending at 76, where the slots for the
        // table's sectors begin.
        for (const uint32_t number :
             {static_cast<uint32_t>(tables_), directory_, 0u, uint32_t{kMiniStreamCutoff}, first_mini_table_,
              mini_table_sectors, lists_ ? first_list_ : kEndOfChain, static_cast<uint32_t>(lists_)}) {
            header += LittleEndian(number);
        }
        for (size_t table = 0; table < kTablesInHeader; ++table) {
            // Sectors of the table beyond the 109th are named in the list that Write appends.
            header += LittleEndian(table < tables_ ? static_cast<uint32_t>(first_table_ + table) : kFree);
        }
        return header;
    }

    static std::string EntryBytes(const Entry& entry) {
        std::string bytes(reinterpret_cast<const char*>(entry.name.data()), entry.name.size() * 2);
        // Here `entry::` is the namespace and not the parameter, because a name before `::` is
        // looked up among namespaces and types only.
        bytes.resize(entry::kNameLength, '\0');
        // In bytes, with the closing null: the ten letters of the root's name give 22.
        bytes += LittleEndian<uint16_t>(entry.name.empty() ? 0 : (entry.name.size() + 1) * 2);
        bytes += static_cast<char>(entry.type);
        // Red is 0, black 1; an unused entry is all zeros but its links.
        bytes += entry.red || entry.type == EntryType::Empty ? '\0' : '\1';
        for (const uint32_t link : {entry.left, entry.right, entry.child}) bytes += LittleEndian(link);
        bytes.resize(entry::kStart, '\0');
        // Four bytes of start and eight of size bring the entry to its 128 bytes.
        bytes += LittleEndian(entry.start) + LittleEndian(entry.size);
        return bytes;
    }

    static std::string Numbers(const std::vector<uint32_t>& numbers) {
        return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(uint32_t)};
    }

    // Pads by the length of `bytes` alone, so `to` must already end on a whole piece. 100 bytes in
    // pieces of 64 get 28 more; empty bytes add nothing.
    static void AppendPadded(std::string& to, std::string_view bytes, size_t piece, char padding = '\0') {
        to += bytes;
        to.resize(to.size() + Pieces(bytes.size(), piece) * piece - bytes.size(), padding);
    }

    std::vector<Entry> entries_;
    std::vector<std::string_view> contents_;
    std::vector<uint32_t> table_, mini_table_;
    size_t tables_ = 0, lists_ = 0;
    uint32_t first_table_ = 0, first_list_ = 0, first_mini_table_ = kEndOfChain, directory_ = kEndOfChain;
};

}  // namespace

bool IsCompoundFile(std::string_view bytes) {
    // Looks at the signature only, so a file that passes may still be refused when it is read.
    return bytes.starts_with(kSignature);
}

CompoundStreams ReadCompoundFile(std::string_view bytes, const std::set<std::string>& wanted) {
    // Wanted names that the top level lacks are missing from the result, without an error.
    return CompoundReader(bytes).TopLevel(wanted);
}

std::string WriteCompoundFile(const CompoundStreams& streams) {
    return CompoundWriter(streams).Write();
}

}  // namespace vesk
