#include "engine/picture/MetadataStrip.h"

namespace scalindo {

namespace {

// The PNG chunks the PNG writer must leave out even when a frame still holds something for
// them: its text chunks, EXIF, time and the dates ImageMagick writes as text.
const char kPngMetadataChunks[] = "iTXt,eXIf,tIME,date";

// Properties a decoder sets about the stored pixels (a PNG's bit depth and colour type),
// which the writers read to keep them: no words of the picture's author, time or place.
bool IsStorageNote(const std::string& name) {
    return name.rfind("png:IHDR.", 0) == 0;
}

std::vector<std::string> ProfilesButColour(Image* frame) {
    std::vector<std::string> names;
    ResetImageProfileIterator(frame);
    for (const char* name = GetNextImageProfile(frame); name != nullptr;
         name = GetNextImageProfile(frame)) {
        if (LocaleCompare(name, "icc") != 0) {
            names.push_back(name);
        }
    }
    return names;
}

// Every property goes, whatever its name: a PNG's text chunks and a TIFF's tags arrive as
// properties under names the file chose, and writers turn properties back into text.
std::vector<std::string> PropertiesButStorageNotes(Image* frame) {
    std::vector<std::string> names;
    ResetImagePropertyIterator(frame);
    for (const char* name = GetNextImageProperty(frame); name != nullptr;
         name = GetNextImageProperty(frame)) {
        if (!IsStorageNote(name)) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

void StripMetadata(Image* frame) {
    for (const auto& name : ProfilesButColour(frame)) {
        DeleteImageProfile(frame, name.c_str());
    }
    for (const auto& name : PropertiesButStorageNotes(frame)) {
        DeleteImageProperty(frame, name.c_str());
    }
    // The PNG writer adds the time of writing on its own; nothing else writes text unasked.
    SetImageArtifact(frame, "png:exclude-chunk", kPngMetadataChunks);
}

std::vector<std::string> StripMetadataWords() {
    return {"+profile",    "!icc,*",      "+set",
            "comment",     "+set",        "label",
            "+set",        "date:create", "+set",
            "date:modify", "-define",     std::string("png:exclude-chunk=") + kPngMetadataChunks};
}

}  // namespace scalindo
