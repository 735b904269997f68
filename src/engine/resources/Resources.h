#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Texture.h"
#include "engine/resources/ResourceArrivals.h"
#include "engine/resources/StringTable.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Template;

// The scene's resources, loaded by path below one root folder, without extension, as the
// game names them: "Level/7" is <root>/Level/7.png, "Sound/carHit" <root>/Sound/carHit.ogg.
//
//   LoadTexture   PNG with exact 8-bit RGBA channels (Level/7)
//   LoadSprite    a PNG shown whole, or as "<name>.sprite.json" beside it says (Img/Good/3)
//   LoadText      .json, else .txt (UI/UIPanelType, Config/House)
//   LoadClip      .ogg (Ogg Vorbis), else .wav (16-bit PCM or 32-bit float samples); mono or
//                 stereo (Sound/carHit)
//   LoadTemplate  .json object tree, see Template.h (Car/3x2)
//
// A second load of the same path returns the same object. A missing or malformed resource is
// logged with its path and the reason and yields null; nothing is cached for it, so a fixed
// file loads on the next try.
//
// A file the platform says is still coming (SetArrivals) is not missing: a texture, sprite or
// clip loaded before it came is an asset that waits (a texture of no pixels, a sprite on it,
// a clip of no samples), shared by every load of its path and filled in place by Arrived()
// once the file is there; the renderer draws nothing of a waiting picture. A template or text
// that is coming yields null without a log line and loads on a later try. Screens ask
// TemplateReady before they show, so that none shows with a picture still missing.
class Resources : public SceneSystem {
 public:
  explicit Resources(Scene& scene);
  ~Resources() override;

  // The root folder is UNPARK_ASSETS when that is set, else the source tree's assets/.
  static std::string DefaultRoot();
  // Points at another root folder ("" restores the default) and forgets what was loaded.
  void SetRoot(std::string root);
  const std::string& Root() const { return root_; }

  std::shared_ptr<Texture> LoadTexture(std::string_view path);
  // Textures under `prefix` ("Level/") larger than maxSide on a side are refused from their
  // header, before any memory is spent on decoding them.
  void LimitTextureSide(std::string prefix, int maxSide);
  std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  std::shared_ptr<TextAsset> LoadText(std::string_view path);
  std::shared_ptr<AudioClip> LoadClip(std::string_view path);
  std::shared_ptr<Template> LoadTemplate(std::string_view path);
  // The asset of a field's type (Texture, Sprite, AudioClip, TextAsset, Template) by path.
  std::shared_ptr<void> LoadAsset(std::string_view path, std::type_index type);
  // A JSON file read and parsed, not cached (the scene file); logs and yields nothing when
  // it is missing or malformed.
  std::optional<Json> LoadJson(std::string_view path);

  void ClearCache();

  // The files still on their way (null, the default: every file is there).
  void SetArrivals(std::shared_ptr<ResourceArrivals> arrivals);
  // Fills waiting assets whose files have come, a few per call so that no frame stalls on a
  // pack of sounds; true while some that have come are still to fill. The platform calls it
  // each frame from when files land until it returns false.
  bool Arrived();
  // Whether a resource ("UI/Sprites/Coin", any of its files) or a folder ("CarImage/") still
  // has files to come.
  bool Coming(std::string_view pathOrFolder) const;
  // Whether a template, the templates it nests, every resource its values name and the
  // folders its root lists under "waitsFor" (pictures its code loads) have all come. Asks the
  // platform to hurry what is missing.
  bool TemplateReady(std::string_view path);

  // The screens' language: texts are looked up in "Lang/<language>", then in the default
  // language's table, the one every screen is first written in.
  static constexpr std::string_view kDefaultLanguage = "zh";
  void SetLanguage(std::string language);
  const std::string& Language() const { return language_; }
  // The text of a key, "{0}", "{1}"... filled from the arguments; nothing when no table has it.
  std::optional<std::string> FindString(std::string_view key,
                                        const std::vector<std::string>& args = {});
  // As FindString, but a key no table has shows as itself (and is logged once), so a missing
  // text is visible without anything failing.
  std::string String(std::string_view key, const std::vector<std::string>& args = {});
  // A language's table, loaded on first use; null (logged) when it is missing or malformed.
  const StringTable* Strings(std::string_view language);

 private:
  template <class T>
  using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;
  // Bytes, or why there are none.
  struct FileRead {
    std::string file;
    std::vector<uint8_t> bytes;
    std::string error;
    bool missing = false;
    bool coming = false;  // not there yet, but on its way
  };

  template <class T, class Load>
  std::shared_ptr<T> Cached(Cache<T>& cache, std::string_view path, Load load);
  FileRead ReadFile(std::string_view path, std::string_view extension) const;
  std::optional<Json> ParseJson(const FileRead& read, std::string_view kind,
                                std::string_view path) const;
  std::shared_ptr<Texture> ReadTexture(std::string_view path);
  std::shared_ptr<Sprite> ReadSprite(std::string_view path);
  std::shared_ptr<TextAsset> ReadText(std::string_view path);
  std::shared_ptr<AudioClip> ReadClip(std::string_view path);
  std::shared_ptr<Template> ReadTemplate(std::string_view path);
  bool JsonReady(const Json& node, int depth);
  template <class T>
  void FillWaiting(Cache<T>& cache, std::vector<std::string>& waiting,
                   std::shared_ptr<T> (Resources::*read)(std::string_view), int cost, int& budget);
  void Fail(std::string_view kind, std::string_view path, const std::string& file,
            const std::string& reason) const;

  std::string root_;
  std::string language_{kDefaultLanguage};
  std::map<std::string, std::optional<StringTable>, std::less<>> strings_;
  std::vector<std::string> missingKeys_;
  std::vector<std::pair<std::string, int>> textureSideLimits_;
  Cache<Texture> textures_;
  Cache<Sprite> sprites_;
  Cache<TextAsset> texts_;
  Cache<AudioClip> clips_;
  Cache<Template> templates_;
  std::shared_ptr<ResourceArrivals> arrivals_;
  // Paths of the waiting assets in the caches above, filled by Arrived().
  std::vector<std::string> waitingTextures_;
  std::vector<std::string> waitingSprites_;
  std::vector<std::string> waitingClips_;
};

}  // namespace engine
