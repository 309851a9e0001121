// The share screen's ticket, its QR picture, and the page that the picture leads to.

#include <png.h>
#include <qrencode.h>

#include "foundation/text/parse.h"
#include "sandbox/core/server.h"
#include "sandbox/core/web.h"
#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

// Serves the three steps of an invitation, each leading to the next. The ticket is the prefix plus
// the inviter's account id; the picture request strips the prefix and draws a QR code of the
// invite page's address with that id as `code`; the page then shows the id. Nothing is stored
// between the steps, so each looks the account up again and answers 404 if there is none.
constexpr std::string_view kTicketPrefix = "invite-";
constexpr auto kInvitePage = "/pages/site/partner-invite";
constexpr int kPixelsPerModule = 8;
// The blank margin on each side, which scanners need to find the code.
constexpr int kQuietModules = 4;

std::string QrPicture(const std::string& text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M),
                                                               QRcode_free);
    if (!code) throw std::runtime_error("the text does not fit a QR code");
    // A code 21 modules wide gives (21 + 2 * 4) * 8 = 232 pixels.
    const png_uint_32 side = (code->width + 2 * kQuietModules) * kPixelsPerModule;
    std::vector<uint8_t> pixels;
    for (png_uint_32 pixel = 0; pixel < side * side; ++pixel) {
        // Pixels 0 to 31 give -4 to -1, the margin; pixel 32 gives module 0.
        const int x = static_cast<int>(pixel % side) / kPixelsPerModule - kQuietModules;
        const int y = static_cast<int>(pixel / side) / kPixelsPerModule - kQuietModules;
        const bool inside = std::min(x, y) >= 0 && std::max(x, y) < code->width;
        // `inside` is tested first to keep the index within the data. Only the lowest bit of a
        // module says whether it is black.
        pixels.push_back(inside && code->data[y * code->width + x] & 1 ? 0 : 255);
    }
    png_image image{.version = PNG_IMAGE_VERSION, .width = side, .height = side, .format = PNG_FORMAT_GRAY};
    // An upper bound for the buffer; the write sets `size` to the bytes used, and the rest is cut
    // off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return png.substr(0, size);
}

const Account& Inviter(std::string_view user_id) {
    // Text that is not a number is looked up as id 0.
    const Account* account = FindAccount(Parse<int32_t>(user_id).value_or(0));
    if (!account) throw WebError(404, "没有这位邀请人");
    return *account;
}

const Feature invitations([] {
    AddClientSetting("GameSettings", "QrCodeServer", addresses.web);
    AddClientSetting("GameSettings", "InviteServer", addresses.web);

    OnGet("/wechat/qr/ticket", [](const WebRequest& request) {
        return WebAnswer::Text(Format("{0}{1}", kTicketPrefix, Inviter(request.Field("user_id")).id));
    });
    OnGet("/cgi-bin/showqrcode", [](const WebRequest& request) {
        const Account& inviter = Inviter(ReplaceAll(request.Field("ticket"), kTicketPrefix, ""));
        return WebAnswer(QrPicture(Format("{0}{1}?code={2}", addresses.web, kInvitePage, inviter.id)), "image/png");
    });
    OnGet(kInvitePage, [](const WebRequest& request) {
        return WebAnswer::Text(Format("好友邀你共闯三国，邀请码：{0}", Inviter(request.Field("code")).id));
    });
});

}  // namespace
}  // namespace vesk::sandbox
