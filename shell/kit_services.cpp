#include "shell/kit_services.h"

#include <cmath>

#include "engine/binding/sources.h"
#include "engine/platform/input.h"
#include "foundation/text/rich_text.h"
#include "shell/bridge/bridge.h"
#include "shell/pictures.h"
#include "shell/qt_text.h"

namespace vesk::shell {
namespace {

constexpr float kBrightestOnPaper = 0.36f;
constexpr float kDarkestOnInk = 0.55f;
/// Pictures are rasterised at steps of this ratio, so that dragging the window's edge doesn't redraw them all.
constexpr qreal kRatioStep = 0.25;

float Brightness(const QColor& color) {
    return 0.3f * color.redF() + 0.59f * color.greenF() + 0.11f * color.blueF();
}

QColor Mixed(const QColor& color, float grey, float share) {
    return QColor::fromRgbF(std::lerp(color.redF(), grey, share), std::lerp(color.greenF(), grey, share),
                            std::lerp(color.blueF(), grey, share), color.alphaF());
}

}  // namespace

void KitServices::SetPixelRatio(qreal ratio) {
    const qreal stepped = std::ceil(ratio / kRatioStep) * kRatioStep;
    if (std::exchange(pixel_ratio_, stepped) != stepped) emit pixelRatioChanged();
}

QColor KitServices::readable(const QColor& color, bool on_dark) const {
    const float brightness = Brightness(color);
    if (on_dark && brightness < kDarkestOnInk) return Mixed(color, 1, (kDarkestOnInk - brightness) / (1 - brightness));
    if (on_dark || brightness <= kBrightestOnPaper) return color;
    // White stands for ordinary text, so it turns as dark as ordinary text is.
    const float goal = color.hsvSaturationF() < 0.1f && brightness > 0.9f ? 0.12f : kBrightestOnPaper;
    return Mixed(color, 0, 1 - goal / brightness);
}

QString KitServices::markup(const QString& rich, bool on_dark) const {
    // The tags take none of what a label shows, so this leaves room for them; the translation cuts it exactly.
    const std::string bounded = ShownText(rich.toStdString(), 4 * kLongestShown);
    std::string shaded;
    for (const auto& [text, color] : ParseRichText(bounded)) {
        if (!color) {
            shaded += Literal(text);
            continue;
        }
        const QColor shade = readable(QColor(color->r, color->g, color->b), on_dark);
        const Color tag{uint8_t(shade.red()), uint8_t(shade.green()), uint8_t(shade.blue()), color->a};
        shaded += "<color=" + tag.ToString() + ">" + Literal(text) + "</color>";
    }
    return ToQt(RichTextToHtml(shaded));
}

QUrl KitServices::art(const QString& key, QSizeF pixels, bool cover, bool round) const {
    return Pictures::ArtAddress(key, pixels.toSize(), cover, round);
}

QUrl KitServices::drawing(const QString& svg, QSizeF box, QSizeF pixels) const {
    return Pictures::DrawingAddress(svg, box, pixels.toSize());
}

QVariant KitServices::convert(const QString& converter, const QVariant& value) const {
    return ToVariant(Converters::Convert(converter.toStdString(), FromVariant(value)));
}

void KitServices::tilt(const QString& stick, float x, float y) const {
    Input::FeedStick(stick.toStdString(), {x, y});
}

}  // namespace vesk::shell
