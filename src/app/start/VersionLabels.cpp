/*
 * Both labels are filled once, at Start, so a version string changed later does not reach the
 * screen; a missing label gives a one-time warning and leaves the text unwritten.
 */
#include "app/start/VersionLabels.h"

#include "app/StaticSet.h"
#include "platform/base/Log.h"
#include "platform/toolkit/TextMesh.h"

void AppVersion::Start() {
  auto* text = VersionText.get();
  if (!text) {
    engine::Log::WarnOnce("AppVersion.VersionText", "AppVersion: no VersionText to write");
    return;
  }
  text->SetText("v " + StaticSet::AppVer4Digit);
  text->Commit();
}

void TextVersion::Start() {
  auto* label = gameObject()->GetComponent<engine::TextMesh>();
  if (!label) {
    engine::Log::WarnOnce("TextVersion.Label", "TextVersion: no text label on its object");
    return;
  }
  label->SetText(ApplicationVersion);
}

void TextVersion::Reset() { ApplicationVersion = "0.1.0"; }
