#pragma once

#include <QCache>
#include <QQuickImageProvider>
#include <QThreadPool>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace vesk::shell {

/// The file of an asset, by its key; nothing if the catalogue has none.
using AssetFinder = std::function<std::optional<std::filesystem::path>(std::string_view key)>;

/// Gives layouts the catalogue's art and the kit's drawings, each rasterised once for a size. Large pictures are also
/// kept on disk, in `shelf`, by what they are drawn from, so that the next start reads them instead of drawing them.
class Pictures final : public QQuickImageProvider {
public:
    static constexpr char kName[] = "pictures";

    /// `key` is a key of the catalogue or the bare name of an icon or portrait. The art is fitted into `pixels`, or
    /// with `cover` fills them; `round` cuts it to a disc.
    static QUrl ArtAddress(const QString& key, QSize pixels, bool cover, bool round);
    /// `svg` is the content of an SVG document whose view box is `box`.
    static QUrl DrawingAddress(const QString& svg, QSizeF box, QSize pixels);

    /// With no `shelf`, pictures are kept in memory only.
    explicit Pictures(AssetFinder find, std::filesystem::path shelf = {});

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

private:
    QImage Rasterise(const QString& id);
    QByteArray ReadArt(const QString& key) const;

    AssetFinder find_;
    QCache<QString, QImage> cache_;
    std::filesystem::path shelf_;
    QThreadPool shelver_;  // last, so that its writes end before the rest goes
};

/// Gives layouts the pictures that the build made and the program holds: `image://held/NAME` is the resource
/// `:/pictures/NAME.argb`, shown as it lies, with nothing to decode.
class HeldPictures final : public QQuickImageProvider {
public:
    static constexpr char kName[] = "held";

    HeldPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

/// A picture as its rows of premultiplied ARGB32 pixels, as they lie in memory, behind a header of its size.
QByteArray RawPicture(const QImage& image);
/// The picture that `bytes` hold, over them, so that they must outlive it; a null one unless they hold a whole picture.
QImage ViewRawPicture(QByteArrayView bytes);

}  // namespace vesk::shell
