/*
 * Checks the choice between drawing in software and on the GPU, from the verdict on a renderer's
 * facts back to where those facts come from. A child process asks SDL what renderer a window would
 * get, and its answer travels back as text that must decode to the same facts. An answer can also
 * be kept in a file under a key for the display. The tests that read a probe's answer run only
 * with SDL_VIDEODRIVER set to dummy and are skipped otherwise.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/RendererChoice.h"

using engine::RendererFacts;

// A renderer that is not accelerated, or is named software, counts as software whatever else it
// reports; an accelerated GL one is judged by its driver string. That match has to ignore case, as
// the LLVMPIPE row shows.
TEST(RendererChoice, GlOnTheCpuIsDrawnInSoftwareAndARealGpuIsNot) {
  struct Case {
    RendererFacts facts;
    bool software;
  };
  const Case cases[] = {
      {{"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, true},
      {{"opengles2", true, "LLVMPIPE (LLVM 12.0.0, 128 bits)"}, true},
      {{"opengl", true, "softpipe"}, true},
      {{"opengl", true, "Mesa swrast"}, true},
      {{"opengl", true, "Software Rasterizer"}, true},
      {{"opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, false},
      {{"opengl", true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)"}, false},  // LLVM, not llvmpipe
      {{"opengl", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2"}, false},
      {{"opengles2", true, "Mali-G52"}, false},
      {{"metal", true, ""}, false},      // not GL: as SDL says
      {{"software", false, ""}, true},
      {{"software", true, ""}, true},
      {{"opengl", false, "Intel"}, true},  // not accelerated, whatever it names
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts.name + " / " + c.facts.glRenderer);
    EXPECT_EQ(engine::DrawInSoftware(c.facts), c.software);
  }
}

TEST(RendererChoice, TheProbesAnswerSurvivesThePipeAndNothingElseIsTakenForOne) {
  for (const RendererFacts& f : {RendererFacts{"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"},
                                 RendererFacts{"software", false, ""}}) {
    auto back = engine::DecodeFacts(engine::EncodeFacts(f));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, f);
  }
  // A line break inside a name cannot shift the lines after it.
  auto odd = engine::DecodeFacts(engine::EncodeFacts({"opengl", true, "two\nlines"}));
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->glRenderer, "two lines");
  // The accepted form is exactly three lines, each ended by a line break: a flag, a name that is
  // not empty, and the GL string. The bad texts break this one way each, down to the last, which
  // lacks only the final break. An empty third line is fine, as the software facts above show.
  for (const char* bad : {"", "1\nopengl\n", "2\nopengl\nx\n", "1\n\nx\n", "1\nopengl\nx\nmore\n", "1\nopengl\nx"})
    EXPECT_FALSE(engine::DecodeFacts(bad)) << '"' << bad << '"';
}

TEST(RendererChoice, TheChildSaysWhatRendererAWindowWouldGet) {
  // The test runs on a display-less video driver: its renderer is SDL's own.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  // Video must be down before the probe, or the same check at the end could not tell whether the
  // probe had opened it in this process.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  auto facts = engine::ProbeWindowRenderer();
  ASSERT_TRUE(facts);
  EXPECT_FALSE(facts->accelerated);
  EXPECT_TRUE(engine::DrawInSoftware(*facts));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the probe opens its display in the child only";
}

TEST(RendererChoice, AProbeAnswersWhenItHasAskedAndALookDoesNotWait) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  // The argument holds the child back before it asks, so the two looks below come too early for an
  // answer. The later wait of 5000 has to outlast this 300.
  auto probe = engine::RendererProbe::Start(300);
  auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(probe.Answer(0)) << "the child is still waiting to ask";
  EXPECT_FALSE(probe.Done());
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(100)) << "a look does not wait";
  auto facts = probe.Answer(5000);
  ASSERT_TRUE(facts);
  EXPECT_TRUE(probe.Done());
  EXPECT_EQ(facts->name, "none");
  EXPECT_EQ(probe.Answer(0), facts) << "the answer stays";
  // A probe let go before it answers takes its child with it.
  { auto early = engine::RendererProbe::Start(10000); }
}

TEST(RendererChoice, ADisplaysRendererIsRememberedForThatDisplayOnly) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("wx_renderer_" + std::to_string(::getpid()));
  const fs::path file = dir / "window-renderer";
  const RendererFacts gpu{"opengl", true, "Mesa Intel(R) UHD Graphics 620"};
  EXPECT_FALSE(engine::RecallRenderer(file, "display host x11 :0 -")) << "nothing kept yet";
  ASSERT_TRUE(engine::RememberRenderer(file, "display host x11 :0 -", gpu));
  EXPECT_EQ(engine::RecallRenderer(file, "display host x11 :0 -"), gpu);
  EXPECT_FALSE(engine::RecallRenderer(file, "display host x11 :1 -")) << "another display asks again";
  ASSERT_TRUE(engine::RememberRenderer(file, "display host x11 :1 -", RendererFacts{"none", false, ""}));
  EXPECT_FALSE(engine::RecallRenderer(file, "display host x11 :0 -")) << "the last display's answer replaced it";
  // The key line matches here, so the refusal must come from the facts, of which two of the three
  // lines are present. The temporary stream closes at the end of the statement, so the text is in
  // the file before it is read.
  std::ofstream(file) << "display host x11 :1 -\n1\nopengl\n";  // cut short
  EXPECT_FALSE(engine::RecallRenderer(file, "display host x11 :1 -"));
  EXPECT_NE(engine::DisplayKey().find(std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "-"),
            std::string::npos);
  fs::remove_all(dir);
}
