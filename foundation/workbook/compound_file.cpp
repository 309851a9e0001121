#include "foundation/workbook/compound_file.h"

#include <memory>

#include <gsf/gsf.h>

#include "foundation/workbook/bytes.h"

namespace vesk {
namespace {

template <class T>
auto Own(T* object) {
    return std::unique_ptr<T, decltype(&g_object_unref)>(object, g_object_unref);
}

/// The library reports damage on the console as well as by its results; the results are enough.
class QuietLibrary {
public:
    QuietLibrary()
        : previous_(g_log_set_default_handler([](const char*, GLogLevelFlags, const char*, void*) {}, nullptr)) {}
    ~QuietLibrary() { g_log_set_default_handler(previous_, nullptr); }

private:
    GLogFunc previous_;
};

/// The library recurses once for each entry of the directory, so a long one would overflow the stack.
void RequireShortDirectory(std::string_view bytes) {
    constexpr size_t kMaxEntries = 4096, kEntrySize = 128;
    constexpr size_t kSectorShiftField = 30, kDirectoryField = 48, kTableListField = 68, kFirstTablesField = 76;
    constexpr size_t kTablesInHeader = 109;
    constexpr uint32_t kLastSector = 0xFFFFFFFA;

    const auto number_at = [&](size_t offset) {
        FieldReader fields(bytes);
        fields.Take(offset);
        return fields.Read<uint32_t>();
    };
    const uint16_t shift = number_at(kSectorShiftField);
    if (shift != 9 && shift != 12) ThrowDamaged("its sectors have an impossible size");
    const size_t sector_size = size_t{1} << shift;
    const size_t slots = sector_size / sizeof(uint32_t);
    const auto slot = [&](size_t sector, size_t index) {
        return number_at((sector + 1) * sector_size + index * sizeof(uint32_t));
    };
    // The tables that chain the sectors are listed in the header, then in sectors whose last slot names the next.
    const auto table = [&](size_t index) {
        if (index < kTablesInHeader) return number_at(kFirstTablesField + index * sizeof(uint32_t));
        uint32_t list = number_at(kTableListField);
        for (index -= kTablesInHeader; index >= slots - 1; index -= slots - 1) list = slot(list, slots - 1);
        return slot(list, index);
    };

    size_t entries = 0;
    for (uint32_t sector = number_at(kDirectoryField); sector <= kLastSector;) {
        entries += sector_size / kEntrySize;
        if (entries > kMaxEntries) ThrowDamaged("its directory is absurdly long");
        if (sector >= bytes.size() / sector_size) ThrowDamaged("its directory is cut short");
        sector = slot(table(sector / slots), sector % slots);
    }
}

}  // namespace

bool IsCompoundFile(std::string_view bytes) {
    return bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

CompoundStreams ReadCompoundFile(std::string_view bytes, const std::set<std::string>& wanted) {
    RequireShortDirectory(bytes);
    const QuietLibrary quiet;
    const auto input = Own(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), FALSE));
    const auto file = Own(gsf_infile_msole_new(input.get(), nullptr));
    if (!file) ThrowDamaged("its container can't be opened");

    CompoundStreams streams;
    for (const std::string& name : wanted) {
        const auto stream = Own(gsf_infile_child_by_name(file.get(), name.c_str()));
        if (!stream) continue;
        const auto size = static_cast<uint64_t>(gsf_input_size(stream.get()));
        if (size > bytes.size()) ThrowDamaged("a stream is larger than its container");
        std::string& content = streams[name].assign(size, '\0');
        if (size > 0 && !gsf_input_read(stream.get(), size, reinterpret_cast<guint8*>(content.data()))) {
            ThrowDamaged("a stream is cut short");
        }
    }
    return streams;
}

std::string WriteCompoundFile(const CompoundStreams& streams) {
    const auto output = Own(gsf_output_memory_new());
    const auto file = Own(gsf_outfile_msole_new(output.get()));
    bool written = true;
    for (const auto& [name, content] : streams) {
        const auto stream = Own(gsf_outfile_new_child(file.get(), name.c_str(), FALSE));
        written &= gsf_output_write(stream.get(), content.size(), reinterpret_cast<const guint8*>(content.data())) &&
                   gsf_output_close(stream.get());
    }
    if (!gsf_output_close(GSF_OUTPUT(file.get())) || !written) throw WorkbookError("the workbook can't be written");
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(output.get()))),
            static_cast<size_t>(gsf_output_size(output.get()))};
}

}  // namespace vesk
