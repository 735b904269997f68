#include "engine/resources/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "SourcePaths.h"
#include "engine/base/Log.h"
#include "engine/resources/PngDecoder.h"
#include "engine/resources/SpriteSidecar.h"
#include "engine/resources/Template.h"
#include "engine/resources/VorbisDecoder.h"
#include "engine/resources/WavDecoder.h"

namespace engine {
namespace {

// No resource of the game comes near this; a larger file is a mistake, not something to
// read into memory.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024 * 1024;

// Resource paths stay inside the root: relative, without "..", as the game writes them.
bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = std::min(path.find('/', start), path.size());
    if (path.substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  return true;
}

// The whole file, or why it could not be read.
// Pictures: the game's largest is a few hundred KiB; a larger file is refused unread.
constexpr std::uintmax_t kMaxImageBytes = 16u * 1024 * 1024;

// Open, look and read on one descriptor: the file is named once (in the browser every name
// is looked up by the JavaScript file system, a cost the per-file stats tripled).
struct OpenFile {
  explicit OpenFile(const std::string& file)
      : descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int descriptor;
};

std::string ReadBytes(int descriptor, std::uintmax_t size, std::vector<uint8_t>& bytes,
                      std::uintmax_t maxBytes) {
  if (size > maxBytes) return "file larger than " + std::to_string(maxBytes) + " bytes";
  bytes.resize(static_cast<size_t>(size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return "cannot read the file";
    done += static_cast<size_t>(got);
  }
  return {};
}

std::string LastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Resources::Resources(Scene& scene) : SceneSystem(scene), root_(DefaultRoot()) {}
Resources::~Resources() = default;

std::string Resources::DefaultRoot() {
  if (const char* env = std::getenv("UNPARK_ASSETS"); env && *env) return env;
  return UNPARK_SOURCE_ASSETS;
}

void Resources::SetRoot(std::string root) {
  root_ = root.empty() ? DefaultRoot() : std::move(root);
  ClearCache();
}

void Resources::ClearCache() {
  textures_.clear();
  sprites_.clear();
  texts_.clear();
  clips_.clear();
  templates_.clear();
  strings_.clear();
  waitingTextures_.clear();
  waitingSprites_.clear();
  waitingClips_.clear();
}

void Resources::SetArrivals(std::shared_ptr<ResourceArrivals> arrivals) {
  arrivals_ = std::move(arrivals);
}

bool Resources::Coming(std::string_view pathOrFolder) const {
  if (!arrivals_ || pathOrFolder.empty()) return false;
  if (pathOrFolder.back() == '/') return arrivals_->Coming(pathOrFolder);
  return arrivals_->Coming(std::string(pathOrFolder) + ".");
}

// Sprites after textures: a sprite is read again on the texture that has just been filled.
// A picture decodes in a few milliseconds, a sound in tens: each call fills what fits a budget.
bool Resources::Arrived() {
  constexpr int kBudget = 4, kPictureCost = 1, kSpriteCost = 0, kSoundCost = 4;
  int budget = kBudget;
  FillWaiting(textures_, waitingTextures_, &Resources::ReadTexture, kPictureCost, budget);
  FillWaiting(sprites_, waitingSprites_, &Resources::ReadSprite, kSpriteCost, budget);
  FillWaiting(clips_, waitingClips_, &Resources::ReadClip, kSoundCost, budget);
  const auto come = [this](const std::vector<std::string>& paths) {
    return std::any_of(paths.begin(), paths.end(),
                       [this](const std::string& path) { return !Coming(path); });
  };
  return come(waitingTextures_) || come(waitingSprites_) || come(waitingClips_);
}

namespace {

bool IsWaiting(const Texture& texture) {
  return !texture.HasPixels();
}
bool IsWaiting(const Sprite& sprite) {
  return sprite.Waiting();
}
bool IsWaiting(const AudioClip& clip) {
  return clip.samples.empty();
}

}  // namespace

template <class T>
void Resources::FillWaiting(Cache<T>& cache, std::vector<std::string>& waiting,
                            std::shared_ptr<T> (Resources::*read)(std::string_view), int cost,
                            int& budget) {
  // A read below that still finds the asset waiting puts its path back in the list itself.
  std::vector<std::string> paths;
  paths.swap(waiting);
  for (std::string& path : paths) {
    auto entry = cache.find(path);
    if (entry == cache.end()) continue;  // forgotten meanwhile
    if ((cost > 0 && budget < cost) || Coming(path)) {
      waiting.push_back(std::move(path));
      continue;
    }
    budget -= cost;
    const std::shared_ptr<T> held = entry->second;
    const std::shared_ptr<T> fresh = (this->*read)(path);
    if (!fresh) {
      // Logged with its reason; the next load tries the file again. Whoever holds the waiting
      // asset keeps an empty one, which shows and plays nothing.
      cache.erase(entry);
      continue;
    }
    if (IsWaiting(*fresh)) continue;
    if constexpr (std::is_same_v<T, Texture>) fresh->revision = held->revision + 1;
    *held = std::move(*fresh);
  }
}

bool Resources::TemplateReady(std::string_view path) {
  if (!arrivals_ || !arrivals_->Coming("")) return true;
  if (Coming(path)) {
    arrivals_->Hurry(std::string(path) + ".");
    return false;
  }
  const std::shared_ptr<Template> loaded = LoadTemplate(path);
  // A template that cannot be read has nothing to wait for; its caller logs the failure.
  return !loaded || JsonReady(loaded->root(), 0);
}

bool Resources::JsonReady(const Json& node, int depth) {
  // Deeper than any screen nests; a template that nests itself is refused when it is built.
  constexpr int kMaxDepth = 64;
  if (depth > kMaxDepth) return true;
  if (node.is_string()) {
    const std::string& value = node.get_ref<const std::string&>();
    if (!IsSafeResourcePath(value) || !Coming(value)) return true;
    arrivals_->Hurry(value + ".");
    return false;
  }
  if (node.is_array()) {
    for (const Json& item : node)
      if (!JsonReady(item, depth + 1)) return false;
    return true;
  }
  if (!node.is_object()) return true;
  for (const auto& [key, value] : node.items()) {
    if (key == "template" && value.is_string()) {
      if (!TemplateReady(value.get_ref<const std::string&>())) return false;
    } else if (key == "waitsFor" && value.is_array()) {
      for (const Json& folder : value) {
        if (!folder.is_string() || !Coming(folder.get_ref<const std::string&>())) continue;
        arrivals_->Hurry(folder.get_ref<const std::string&>());
        return false;
      }
    } else if (!JsonReady(value, depth + 1)) {
      return false;
    }
  }
  return true;
}

void Resources::SetLanguage(std::string language) {
  language_ = language.empty() ? std::string(kDefaultLanguage) : std::move(language);
}

const StringTable* Resources::Strings(std::string_view language) {
  auto it = strings_.find(language);
  if (it == strings_.end()) {
    const std::string path = "Lang/" + std::string(language);
    std::optional<StringTable> table;
    if (std::optional<Json> json = LoadJson(path)) {
      std::string error;
      table = StringTable::FromJson(*json, error);
      if (!table) Fail("string table", path, root_ + "/" + path + ".json", error);
    }
    it = strings_.emplace(std::string(language), std::move(table)).first;
  }
  return it->second ? &*it->second : nullptr;
}

std::optional<std::string> Resources::FindString(std::string_view key,
                                                 const std::vector<std::string>& args) {
  for (std::string_view language : {std::string_view(language_), kDefaultLanguage}) {
    const StringTable* table = Strings(language);
    if (const std::string* pattern = table ? table->Find(key) : nullptr)
      return StringTable::Fill(*pattern, args);
  }
  return std::nullopt;
}

std::string Resources::String(std::string_view key, const std::vector<std::string>& args) {
  if (std::optional<std::string> found = FindString(key, args)) return *found;
  if (std::find(missingKeys_.begin(), missingKeys_.end(), key) == missingKeys_.end()) {
    missingKeys_.emplace_back(key);
    Log::Warning("no text for '" + std::string(key) + "' in the '" + language_ + "' strings");
  }
  return std::string(key);
}

template <class T, class Load>
std::shared_ptr<T> Resources::Cached(Cache<T>& cache, std::string_view path, Load load) {
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<T> loaded = (this->*load)(path);
  if (loaded) cache.emplace(std::string(path), loaded);
  return loaded;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
  return Cached(textures_, path, &Resources::ReadTexture);
}
std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  return Cached(sprites_, path, &Resources::ReadSprite);
}
std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
  return Cached(texts_, path, &Resources::ReadText);
}
std::shared_ptr<AudioClip> Resources::LoadClip(std::string_view path) {
  return Cached(clips_, path, &Resources::ReadClip);
}
std::shared_ptr<Template> Resources::LoadTemplate(std::string_view path) {
  return Cached(templates_, path, &Resources::ReadTemplate);
}

std::shared_ptr<void> Resources::LoadAsset(std::string_view path, std::type_index type) {
  if (type == typeid(Texture)) return LoadTexture(path);
  if (type == typeid(Sprite)) return LoadSprite(path);
  if (type == typeid(AudioClip)) return LoadClip(path);
  if (type == typeid(TextAsset)) return LoadText(path);
  if (type == typeid(Template)) return LoadTemplate(path);
  Log::Error("cannot load '" + std::string(path) + "': no loader for assets of type " +
             type.name());
  return nullptr;
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
  return ParseJson(ReadFile(path, ".json"), "JSON", path);
}

Resources::FileRead Resources::ReadFile(std::string_view path, std::string_view extension) const {
  FileRead read;
  if (!IsSafeResourcePath(path)) {
    read.error = "a resource path is relative to the resource folder and stays inside it";
    return read;
  }
  read.file = root_ + "/" + std::string(path) + std::string(extension);
  const OpenFile opened(read.file);
  struct stat status {};
  if (opened.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
    read.missing = true;
    read.coming = arrivals_ && arrivals_->Coming(std::string(path) + std::string(extension));
    read.error = read.coming ? "not there yet" : "no such file";
  } else if (opened.descriptor < 0 || ::fstat(opened.descriptor, &status) != 0) {
    read.error = std::string("cannot read the file (") + std::strerror(errno) + ")";
  } else if (!S_ISREG(status.st_mode)) {
    read.error = "not a regular file";
  } else {
    read.error = ReadBytes(opened.descriptor, static_cast<std::uintmax_t>(status.st_size),
                           read.bytes, extension == ".png" ? kMaxImageBytes : kMaxFileBytes);
  }
  return read;
}

std::optional<Json> Resources::ParseJson(const FileRead& read, std::string_view kind,
                                         std::string_view path) const {
  if (!read.error.empty()) {
    Fail(kind, path, read.file, read.error);
    return std::nullopt;
  }
  try {
    return Json::parse(read.bytes.begin(), read.bytes.end());
  } catch (const Json::exception& e) {
    Fail(kind, path, read.file, std::string("malformed JSON: ") + e.what());
    return std::nullopt;
  }
}

void Resources::LimitTextureSide(std::string prefix, int maxSide) {
  textureSideLimits_.emplace_back(std::move(prefix), maxSide);
}

std::shared_ptr<Texture> Resources::ReadTexture(std::string_view path) {
  const FileRead read = ReadFile(path, ".png");
  auto texture = std::make_shared<Texture>();
  texture->path = std::string(path);
  if (read.coming) {
    waitingTextures_.emplace_back(path);
    return texture;
  }
  int maxSide = PngDecoder::kMaxSide;
  for (const auto& [prefix, side] : textureSideLimits_) {
    if (path.substr(0, prefix.size()) == prefix) maxSide = std::min(maxSide, side);
  }
  std::string error = read.error;
  if (error.empty() && PngDecoder::Decode(read.bytes, *texture, error, maxSide)) return texture;
  Fail("texture", path, read.file, error);
  return nullptr;
}

std::shared_ptr<Sprite> Resources::ReadSprite(std::string_view path) {
  std::shared_ptr<Texture> texture = LoadTexture(path);
  if (!texture) return nullptr;  // the texture's failure is logged with its reason
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::string(path);
  sprite->texture = texture;
  sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width),
                  static_cast<float>(texture->height)};
  if (sprite->Waiting()) {
    // Its settings are read with the picture, once that has come.
    waitingSprites_.emplace_back(path);
    return sprite;
  }
  const FileRead sidecar = ReadFile(path, ".sprite.json");
  if (sidecar.missing) return sprite;
  std::optional<Json> settings = ParseJson(sidecar, "sprite settings", path);
  if (!settings) return nullptr;
  std::string error;
  if (SpriteSidecar::Apply(*settings, *sprite, error)) return sprite;
  Fail("sprite settings", path, sidecar.file, error);
  return nullptr;
}

std::shared_ptr<TextAsset> Resources::ReadText(std::string_view path) {
  FileRead read = ReadFile(path, ".json");
  if (read.coming) return nullptr;
  const bool isJson = !read.missing;
  if (read.missing) read = ReadFile(path, ".txt");
  if (read.coming) return nullptr;
  if (read.missing) read.error = "no such file (neither .json nor .txt)";
  // A JSON text that does not parse is reported here, with its file, rather than wherever
  // the game first reads it.
  if (isJson && !ParseJson(read, "text", path)) return nullptr;
  if (!read.error.empty()) {
    Fail("text", path, read.file, read.error);
    return nullptr;
  }
  auto text = std::make_shared<TextAsset>();
  text->path = std::string(path);
  text->text.assign(read.bytes.begin(), read.bytes.end());
  return text;
}

std::shared_ptr<AudioClip> Resources::ReadClip(std::string_view path) {
  FileRead read = ReadFile(path, ".ogg");
  const bool isVorbis = !read.missing;
  if (read.missing && !read.coming) read = ReadFile(path, ".wav");
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::string(path);
  clip->name = LastPart(path);
  if (read.coming) {
    waitingClips_.emplace_back(path);
    return clip;
  }
  if (read.missing) read.error = "no such file (neither .ogg nor .wav)";
  std::string error = read.error;
  if (error.empty() && (isVorbis ? VorbisDecoder::Decode(read.bytes, *clip, error)
                                 : WavDecoder::Decode(read.bytes, *clip, error)))
    return clip;
  Fail("clip", path, read.file, error);
  return nullptr;
}

std::shared_ptr<Template> Resources::ReadTemplate(std::string_view path) {
  const FileRead read = ReadFile(path, ".json");
  if (read.coming) return nullptr;
  std::optional<Json> root = ParseJson(read, "template", path);
  if (!root) return nullptr;
  std::string error;
  std::shared_ptr<Template> loaded = Template::FromJson(std::string(path), std::move(*root), error);
  if (!loaded) Fail("template", path, read.file, error);
  return loaded;
}

void Resources::Fail(std::string_view kind, std::string_view path, const std::string& file,
                     const std::string& reason) const {
  std::string message = "cannot load " + std::string(kind) + " '" + std::string(path) + "'";
  if (!file.empty()) message += " (" + file + ")";
  Log::Error(message + ": " + reason);
}

}  // namespace engine
