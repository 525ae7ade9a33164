#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/render/RendererChoice.h"

using engine::RendererFacts;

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
  for (const char* bad : {"", "1\nopengl\n", "2\nopengl\nx\n", "1\n\nx\n", "1\nopengl\nx\nmore\n", "1\nopengl\nx"})
    EXPECT_FALSE(engine::DecodeFacts(bad)) << '"' << bad << '"';
}

TEST(RendererChoice, TheChildSaysWhatRendererAWindowWouldGet) {
  // The test runs on a display-less video driver: its renderer is SDL's own.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  auto facts = engine::ProbeWindowRenderer();
  ASSERT_TRUE(facts);
  EXPECT_FALSE(facts->accelerated);
  EXPECT_TRUE(engine::DrawInSoftware(*facts));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the probe opens its display in the child only";
}
