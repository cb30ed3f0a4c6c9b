#include "toolkit/picture_cache.h"

#include <cmath>
#include <iostream>

#include "toolkit/geometry.h"
#include "toolkit/svg_library.h"
#include "toolkit/text_layout.h"

namespace tallerion {

namespace {

// One line on standard error, and the error freed.
void Report(const char* what, const std::string& name, GError* error) {
  std::cerr << "tallerion: cannot " << what << " picture " << name;
  if (error != nullptr) {
    std::cerr << ": " << error->message;
    g_error_free(error);
  }
  std::cerr << '\n';
}

// The picture file's bytes; false, said on standard error, if it cannot be read.
bool ReadFile(const std::string& path, std::string& bytes) {
  gchar* contents = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(path.c_str(), &contents, &length, &error)) {
    Report("load", path, error);
    return false;
  }
  bytes.assign(contents, length);
  g_free(contents);
  return true;
}

// Below this a raster is kept whatever is shown: buttons and small pictures cost little, and
// reading them back would cost more than holding them.
constexpr std::size_t kLargeBytes = 256 * 1024;

std::size_t Bytes(cairo_surface_t* surface) {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

}  // namespace

struct PictureCache::Handle {
  // The file's bytes from loading to parsing, when its size had to be parsed at once; a warm
  // start keeps only their hash, and a parse needed later reads the file again.
  std::string bytes;
  std::array<std::uint8_t, 32> content{};
  std::unique_ptr<RsvgHandle, GObjectDeleter> svg;
  double width_pixels = 0;
  double height_pixels = 0;
};

PictureCache::PictureCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

PictureCache::PictureCache(std::filesystem::path directory, std::unique_ptr<RasterStore> store)
    : directory_(std::move(directory)), store_(std::move(store)) {}

PictureCache::~PictureCache() = default;

PictureCache::Handle* PictureCache::Load(const std::string& name) {
  if (name.empty() || missing_.contains(name))
    return nullptr;
  if (const auto it = handles_.find(name); it != handles_.end())
    return it->second.get();

  const auto path = directory_ / name;
  auto handle = std::make_unique<Handle>();
  if (!ReadFile(path.string(), handle->bytes)) {
    missing_.insert(name);
    return nullptr;
  }
  handle->content = ContentHash(handle->bytes);
  const auto known = store_ != nullptr ? store_->LoadSize(handle->content) : std::nullopt;
  if (known) {
    handle->width_pixels = known->first;
    handle->height_pixels = known->second;
    handle->bytes.clear();
    handle->bytes.shrink_to_fit();
  } else {
    if (!Parse(path.string(), *handle)) {
      missing_.insert(name);
      return nullptr;
    }
    if (store_ != nullptr)
      store_->SaveSize(handle->content, {handle->width_pixels, handle->height_pixels});
  }
  Handle* raw = handle.get();
  handles_.emplace(name, std::move(handle));
  return raw;
}

// The file's bytes once more, for a parse after a warm start. A file changed since is a new
// picture: its own key, and the size its parse gives.
bool PictureCache::ReadAgain(const std::string& path, Handle& handle) {
  if (!ReadFile(path, handle.bytes))
    return false;
  if (const auto content = ContentHash(handle.bytes); content != handle.content) {
    handle.content = content;
    handle.width_pixels = 0;
    handle.height_pixels = 0;
  }
  return true;
}

bool PictureCache::Parse(const std::string& path, Handle& handle) {
  if (handle.svg != nullptr)
    return true;
  const SvgLibrary* library = OpenSvgLibrary();
  if (library == nullptr)
    return false;
  GError* error = nullptr;
  if (handle.bytes.empty() && !ReadAgain(path, handle))
    return false;
  // Parsed with the file's own place, so references relative to it resolve as from the file.
  GFile* base = g_file_new_for_path(path.c_str());
  GInputStream* stream = g_memory_input_stream_new_from_data(
      handle.bytes.data(), static_cast<gssize>(handle.bytes.size()), nullptr);
  std::unique_ptr<RsvgHandle, GObjectDeleter> svg(
      library->new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  g_object_unref(stream);
  g_object_unref(base);
  gdouble width = 0;
  gdouble height = 0;
  if (svg == nullptr || !library->intrinsic_size_in_pixels(svg.get(), &width, &height) ||
      width <= 0 || height <= 0) {
    Report("load", path, error);
    return false;
  }
  // A picture known from the disk keeps the size it had; a parse agrees with it by the key.
  if (handle.width_pixels <= 0) {
    handle.width_pixels = width;
    handle.height_pixels = height;
  }
  handle.svg = std::move(svg);
  handle.bytes.clear();
  handle.bytes.shrink_to_fit();
  return true;
}

std::pair<int, int> PictureCache::SizeInTwips(const std::string& name) {
  const Handle* handle = Load(name);
  if (handle == nullptr)
    return {0, 0};
  return {static_cast<int>(std::lround(handle->width_pixels * kTwipsPerPixel)),
          static_cast<int>(std::lround(handle->height_pixels * kTwipsPerPixel))};
}

cairo_surface_t* PictureCache::Raster(const std::string& name, double scale, int width_twips,
                                      int height_twips) {
  Handle* handle = Load(name);
  if (handle == nullptr || width_twips <= 0 || height_twips <= 0)
    return nullptr;
  MemoryKey key{name, std::llround(scale * 1e6), width_twips, height_twips};
  // Rasters of an earlier window size will not be used again.
  if (key.scale_micro != last_scale_micro_) {
    rasters_.clear();
    last_scale_micro_ = key.scale_micro;
  }
  const int w = std::max(1, static_cast<int>(std::lround(width_twips * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(height_twips * scale)));
  return Get(std::move(key), *handle, w, h, RasterFit::Contain);
}

cairo_surface_t* PictureCache::FittedRaster(const std::string& name, int pixel_width,
                                            int pixel_height) {
  Handle* handle = Load(name);
  if (handle == nullptr || pixel_width <= 0 || pixel_height <= 0)
    return nullptr;
  return Get({name, kFitted, pixel_width, pixel_height}, *handle, pixel_width, pixel_height,
             RasterFit::Stretch);
}

cairo_surface_t* PictureCache::ContainedRaster(const std::string& name, int pixel_width,
                                               int pixel_height) {
  Handle* handle = Load(name);
  if (handle == nullptr || pixel_width <= 0 || pixel_height <= 0)
    return nullptr;
  return Get({name, kContained, pixel_width, pixel_height}, *handle, pixel_width, pixel_height,
             RasterFit::Contain);
}

cairo_surface_t* PictureCache::Get(MemoryKey key, Handle& handle, int pixel_width, int pixel_height,
                                   RasterFit fit) {
  if (const auto it = rasters_.find(key); it != rasters_.end()) {
    it->second.used = true;
    return it->second.surface.get();
  }
  const RasterKey wanted{handle.content, pixel_width, pixel_height, fit};
  SurfacePtr surface = store_ != nullptr ? store_->Load(wanted) : nullptr;
  if (surface == nullptr) {
    surface = Render(key.name, handle, pixel_width, pixel_height, fit);
    if (surface == nullptr)
      return nullptr;
    // Under the content parsed, which a file changed since loading has made new.
    const RasterKey stored{handle.content, pixel_width, pixel_height, fit};
    if (store_ != nullptr) {
      store_->Save(stored, surface.get());
      // From the disk from now on: painted a band at a time, never whole in memory again.
      if (SurfacePtr saved = store_->Load(stored))
        surface = std::move(saved);
    }
  }
  cairo_surface_t* raw = surface.get();
  rasters_.insert_or_assign(std::move(key), Held{std::move(surface), true});
  return raw;
}

SurfacePtr PictureCache::Render(const std::string& name, Handle& handle, int pixel_width,
                                int pixel_height, RasterFit fit) {
  if (!Parse((directory_ / name).string(), handle))
    return nullptr;
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixel_width, pixel_height));
  const CairoPtr context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  RsvgRectangle viewport{0, 0, static_cast<double>(pixel_width), static_cast<double>(pixel_height)};
  if (fit == RasterFit::Stretch) {
    // Scaled on each axis on its own: a document renders keeping its proportions.
    cairo_scale(cr, pixel_width / handle.width_pixels, pixel_height / handle.height_pixels);
    viewport = {0, 0, handle.width_pixels, handle.height_pixels};
  }
  GError* error = nullptr;
  if (!OpenSvgLibrary()->render_document(handle.svg.get(), cr, &viewport, &error)) {
    Report("draw", name, error);
  }
  cairo_surface_flush(surface.get());
  return surface;
}

void PictureCache::Prewarm(const std::vector<std::string>& names, double scale) {
  if (store_ != nullptr)
    store_->Tidy();
  for (const std::string& name : names) {
    const auto [w, h] = SizeInTwips(name);
    Raster(name, scale, w, h);
  }
}

void PictureCache::EndFrame() {
  if (!Reloadable())
    return;
  std::erase_if(rasters_, [](const auto& held) {
    return !held.second.used && Bytes(held.second.surface.get()) >= kLargeBytes;
  });
  for (auto& [key, held] : rasters_)
    held.used = false;
}

void PictureCache::ReleaseLarge() {
  if (!Reloadable())
    return;
  std::erase_if(rasters_,
                [](const auto& held) { return Bytes(held.second.surface.get()) >= kLargeBytes; });
}

std::size_t PictureCache::HeldBytes() const {
  std::size_t total = 0;
  for (const auto& [key, held] : rasters_)
    total += Bytes(held.surface.get());
  return total;
}

}  // namespace tallerion
