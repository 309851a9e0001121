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

}  // namespace

bool IsCompoundFile(std::string_view bytes) {
    return bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

CompoundStreams ReadCompoundFile(std::string_view bytes, const std::set<std::string>& wanted) {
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
