#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/codes/item_codes.h"
#include "shared/model/value_types.h"

namespace vesk {
class HttpClient;
}

/// Small rules that client and server share. Those that read the static tables are in shared/meta.
namespace vesk::CommonTools {

/// Blocks. True on status 200, with the body in `content`. With no answer or an error status `content` is empty; with
/// any other status it is the code of the body's last error.
bool SendGet(HttpClient& http, std::string_view url, std::string& content, std::string_view token = {});
/// Blocks. True on status 200, with the body in `content`; otherwise `content` names the failure.
bool SendPost(HttpClient& http, std::string_view url, std::string json, std::string& content);

GemstoneTypeCode GetGemstoneByPart(EquipmentPartTypeCode part);
/// The gemstones and the silver that raising a slot from `level` costs; 0 for a level that can't be raised.
int32_t GetGemstoneAmountByLevel(int32_t level);
int64_t GetGemstoneSliverByLevel(int32_t level);
IntItem GetGemstoneGain(EquipmentPartTypeCode part, int32_t level);
GemstoneTypeCode GetRandomGemston();

/// True of negative odd numbers too.
bool IsOdd(int32_t number);
/// False if either is 0.
bool IsDivisble(int32_t x, int32_t n);

/// Week 1 holds 1 January, and each later one starts on a Monday.
int32_t GetWeekOfYear();
/// The difference of the days of the year; the years are not compared.
int32_t 获取绝对天数差(DateTime t1, DateTime t2);
/// The midnights that start this week's Monday and the next one.
DateTime WeekStartTime();
DateTime WeekEndTime();

/// A skill book is named by how many of its five skills are alike.
std::string GetAnimalSpellBookName(std::span<const ByteItem> spells);
std::string GetPlayerSpellBookName(std::span<const ByteItem> spells);

/// The text of a page, with its white space collapsed. Vertical bars count as white space.
std::string RemoveHTMLTags(std::string_view html);

struct MarkedText {
    std::string fullStr;  ///< without what the markers enclose, and without the start markers
    std::string linkStr;  ///< what the first pair of markers encloses
};
/// Works on the page's text without its spaces. The markers are patterns; a malformed one throws std::invalid_argument.
MarkedText MidStrEx_New(std::string_view html, std::string_view start, std::string_view end);

}  // namespace vesk::CommonTools
