#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

// A compound file is the container of .xls files and of encrypted .xlsx files: a small file system of named streams.

namespace vesk {

using CompoundStreams = std::map<std::string, std::string>;

bool IsCompoundFile(std::string_view bytes);

/// Those of the `wanted` streams that lie at the file's top level.
CompoundStreams ReadCompoundFile(std::string_view bytes, const std::set<std::string>& wanted);
std::string WriteCompoundFile(const CompoundStreams& streams);

}  // namespace vesk
