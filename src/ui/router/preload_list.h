#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "ui/layout/layouts_ahead.h"

/// The pictures that the loading scene reads in the background before it builds the next scene. Names count from the
/// picture folder. Empty and repeated ones are left out, and one without a file is skipped.
class PreloadList {
 public:
  void addImages(const std::vector<std::string>& names);
  /// By the names of their ".png" files.
  void addSheets(const std::vector<std::string>& names);
  /// The pictures that a layout lists; the layout itself, and those that it nests, are read into their forms by
  /// `formLayouts`.
  void addLayout(std::string_view mapFile);
  /// What an action file draws: its pictures and sheets, and those of the animations that it plays. The file is parsed
  /// now, and stays parsed for the sprites that play it; load the sheets that it needs first, as a sprite of it would.
  void addActionFile(std::string_view file);
  /// The same in a step of its own, for a file whose parse is a frame's share of work beside the rest of the list.
  void addActionFileInStep(std::string_view file);
  /// Pictures that only texts made with words of these files name, as the faces in chat lines: while `deferAdding`
  /// holds additions back, the files are parsed meanwhile, and the texts are made in the first frame after that in
  /// which they are parsed.
  void addImagesNamedWith(const std::vector<std::string>& wordFiles, std::function<std::vector<std::string>()> names);
  /// Pictures outside the picture folder, as icons are, by their paths from the resources' root, as a screen asks for
  /// them. Empty ones are left out.
  void addFiles(const std::vector<std::string>& paths);

  const std::vector<std::string>& images() const { return images_; }
  /// The files of the images that are in no sheet that is loaded, and those added as files, which are the ones to
  /// read. Some may not be there: the decoder threads find that out, not the main thread.
  std::vector<std::string> imageFiles() const;
  const std::vector<std::string>& sheets() const { return sheets_; }
  /// Those files and the sheets' pictures, for the decoder threads to read at once.
  std::vector<std::string> filesWithSheets() const;

  /// While set, what is added joins the list in the frame that follows, in the order it came among the steps; the
  /// layouts and action files among it are parsed meanwhile by a thread of their own. For a route's preloading, which
  /// then names in its own frame what the frame after it takes in.
  void deferAdding(bool defer) { deferring_ = defer; }

  /// Has the layouts and action files that a step will add parsed meanwhile, by a thread of their own.
  static void parseAhead(const std::vector<std::string>& mapFiles, const std::vector<std::string>& actionFiles);

  /// Work that a route's preloading leaves to the frames after it, before the pictures are read: each call does a
  /// share of it, which may add to this list, and answers true once it is done. Steps run in the order they came.
  void addStep(std::function<bool()> step) { steps_.push_back({std::move(step), false}); }
  bool hasSteps() const { return !steps_.empty(); }
  /// Runs the first step that is left, once; true when none is left after it.
  bool runStep();
  /// Makes the additions that `deferAdding` held back ahead of the first of the route's own steps, up to one that waits
  /// for a later frame; true when no step is left. For a frame that has other work than the steps, as a loader's that
  /// lists its layout too.
  bool addHeldBack();
  /// Reads the next of the layouts added into its form, unless this frame has read one: for the loader's frames while
  /// the pictures are read. True once none is left and this frame has read none, when the screen may be built.
  bool formLayouts() { return layouts_.formNext(); }

  /// When a step that starts now should hand the rest of its work to the next frame: once the frame's own work, with
  /// what it did before the step, has had its share. A step does some of its work in any frame, so as to end.
  static std::chrono::steady_clock::time_point stepDeadline();

 private:
  struct Step {
    std::function<bool()> run;
    /// An addition that was held back, which the ones after it follow in the same frame.
    bool added = false;
  };
  /// True when `deferAdding` holds `add` back for a step, with the file that it parses, if any, read ahead.
  bool deferred(std::string parsed, std::function<void()> add);

  std::deque<Step> steps_;
  bool deferring_ = false;
  std::vector<std::string> images_;
  std::vector<std::string> sheets_;
  std::vector<std::string> files_;
  LayoutsAhead layouts_;
};

/// Runs `then` once none of the picture files is left to be read on the main thread: at once when each is held or its
/// size is known, and then answers true; else once a decoder thread has read the rest, in a later frame. Tie `then` to
/// its owner.
bool whenPicturesRead(const std::vector<std::string>& files, std::function<void()> then);
/// The same, but also waits for the pixels of a picture whose size alone is known, as a sheet's that no frame has drawn
/// yet: for what must show whole from its first frame on.
bool whenPicturesIn(const std::vector<std::string>& files, std::function<void()> then);

/// Whether a screen that is built, and not shown yet, may be shown: once the parts that it builds later are in, one a
/// frame, and its pictures are decoded and copied into the GL context, which each frame of waiting brings closer with
/// what the frame's other work has left of its share, or once it has waited too long for its pictures and would rather
/// wait for them in the frame that shows it. `waited` is 0 in the frame that built it, whose time building took.
bool isReadyToShow(Node& screen, float waited);
