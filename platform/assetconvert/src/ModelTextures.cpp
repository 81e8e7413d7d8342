// Texture images of a model: found, checked against the limits and kept as PNG.
#include "ModelTextures.h"

#include "DesignerFile.h"
#include "PngFile.h"

#include <assimp/material.h>
#include <assimp/scene.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ns_zarn {

namespace {
namespace fs = std::filesystem;

// The bytes as PNG, refusing pictures larger than the edge limit before decoding
// them: a whole PNG file as it is (the bytes the user made, not decoded), other
// formats decoded and written again as PNG. Empty with the reason when it cannot.
std::vector<uint8_t> AsPng(const QByteArray& bytes, const char* formatHint, std::string& why)
{
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source, formatHint);
    // Readers that guess a format from the bytes alone.
    reader.setDecideFormatFromContent(true);
    // The size is read from the header, so that a huge picture is never decoded.
    const QSize size = reader.size();
    if (!size.isValid()) {
        why = "the image codec refuses the texture: " + reader.errorString().toStdString();
        return {};
    }
    if (size.width() > TEXTURE_EDGE_LIMIT || size.height() > TEXTURE_EDGE_LIMIT) {
        why = "the texture is larger than " + std::to_string(TEXTURE_EDGE_LIMIT) + " texels a side";
        return {};
    }
    // Told by its bytes, whatever the file's name says.
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (HasPngSignature(data, size_t(bytes.size()))) {
        if (IsWholePngFile(data, size_t(bytes.size())))
            return std::vector<uint8_t>(data, data + bytes.size());
        why = "the PNG texture is truncated or damaged";
        return {};
    }
    const QImage picture = reader.read();
    if (picture.isNull() || picture.size() != size) {
        why = "the image codec refuses the texture: " + reader.errorString().toStdString();
        return {};
    }
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    if (!picture.save(&target, "PNG")) {
        why = "the texture cannot be written as PNG";
        return {};
    }
    return std::vector<uint8_t>(target.data().begin(), target.data().end());
}

std::vector<uint8_t> EmbeddedTexture(const aiTexture& texture, std::string& why)
{
    // FBX files embed image files; assimp hands them over undecoded, with a height of 0.
    if (texture.mHeight != 0 || texture.pcData == nullptr) {
        why = "the embedded texture is no image file";
        return {};
    }
    if (texture.mWidth > TEXTURE_BYTE_LIMIT) {
        why = "the embedded texture is larger than the byte limit";
        return {};
    }
    const QByteArray bytes(reinterpret_cast<const char*>(texture.pcData), int(texture.mWidth));
    return AsPng(bytes, nullptr, why);
}

std::vector<uint8_t> TextureFile(const std::string& folder, const std::string& name, std::string& why)
{
    const std::string path = TextureFileInFolder(folder, name, why);
    if (path.empty())
        return {};
    // Read from what is opened: a pipe or a device put under the name since the look is refused too.
    std::vector<uint8_t> content;
    std::string refused;
    if (!ReadDesignerFile(path, TEXTURE_BYTE_LIMIT, content, refused)) {
        why = "the texture file " + name + " is not taken: " + refused;
        return {};
    }
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(content.data()), int(content.size()));
    const std::string suffix = fs::path(path).extension().string();
    return AsPng(bytes, suffix.size() > 1 ? suffix.c_str() + 1 : nullptr, why);
}
} // namespace

std::string TextureFileInFolder(const std::string& folder, const std::string& name, std::string& why)
{
    if (folder.empty()) {
        why = "textures are taken from no folder";
        return {};
    }
    std::string relative = name;
    for (char& c : relative)
        if (c == '\\')
            c = '/';
    const fs::path given(relative);
    const bool driveLetter = relative.size() > 1 && relative[1] == ':';
    if (relative.empty() || given.is_absolute() || given.has_root_path() || driveLetter) {
        why = "the texture name is no relative file name";
        return {};
    }
    for (const fs::path& part : given)
        if (part == "..") {
            why = "the texture name leads out of the model's folder";
            return {};
        }
    std::error_code failure;
    const fs::path root = fs::canonical(folder, failure);
    if (failure) {
        why = "the model's folder cannot be found";
        return {};
    }
    const fs::path file = fs::canonical(root / given, failure);
    // What kind of file it is, the reading tells.
    if (failure) {
        why = "there is no texture file " + relative;
        return {};
    }
    // A link may still lead elsewhere.
    const auto inside = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (inside.first != root.end()) {
        why = "the texture file lies outside the model's folder";
        return {};
    }
    return file.string();
}

std::vector<uint8_t> ReadModelTexture(const aiScene& scene, const aiMaterial& material, const std::string& folder,
                                      std::string& why)
{
    why.clear();
    aiString name;
    if (material.GetTexture(aiTextureType_DIFFUSE, 0, &name) != AI_SUCCESS || name.length == 0)
        return {};
    if (const aiTexture* embedded = scene.GetEmbeddedTexture(name.C_Str()))
        return EmbeddedTexture(*embedded, why);
    if (name.data[0] == '*') {
        why = "the embedded texture " + std::string(name.C_Str()) + " is not in the file";
        return {};
    }
    return TextureFile(folder, name.C_Str(), why);
}

} // namespace ns_zarn
