#pragma once

#include <memory>
#include <string>

namespace vesk {

/// A picture: the key of one in the catalogue, or the text of an SVG document that the game has composed.
/// It is cheap to copy and to compare.
class Art {
public:
    Art() : Art("") {}
    Art(const char* key_or_svg) : Art(std::string(key_or_svg)) {}
    Art(std::string key_or_svg)
        : hash_(std::hash<std::string>()(key_or_svg)),
          source_(std::make_shared<const std::string>(std::move(key_or_svg))) {}

    const std::string& Source() const { return *source_; }
    bool IsEmpty() const { return source_->empty(); }
    bool IsSvgText() const { return source_->starts_with('<'); }
    size_t Hash() const { return hash_; }

private:
    size_t hash_;
    std::shared_ptr<const std::string> source_;
};

}  // namespace vesk
