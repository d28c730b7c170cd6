/*
 * Lets outside programs judge the written files: identify for frame sizes, exiftool for tags, and
 * libvips for the pixels. Files are handed over in batches where possible, and the printed lines
 * are sorted back to their file by name. Rendering needs the tags first, since they decide which
 * command suits a file; it leaves a ".v" file beside each input, which is then loaded into memory
 * and sampled. Exit statuses are not checked here, so a failed tool shows as a missing entry or as
 * a rendering that cannot be read.
 */
#include "support/OutsideReaders.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo::test {
namespace {

// A name without a dot comes back whole.
std::string Stem(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

}  // namespace

// The mean of the 5 x 5 pixels around the point, which evens out compression noise. There is no
// bounds check, so the point must lie at least 2 pixels inside each edge. alpha is written on each
// call and may not be null.
Rgb8 VipsPicture::At(int x, int y, double* alpha) const {
    double sums[4] = {0, 0, 0, 0};
    int count = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            // Pixels go row by row with their bands side by side: in a 10-pixel-wide picture of 3
            // bands, x = 4, y = 1 starts at (10 + 4) * 3 = 42.
            const size_t at = (static_cast<size_t>(y + dy) * width + (x + dx)) * bands;
            for (int band = 0; band < bands; ++band) {
                // char may be signed; without the cast a sample of 200 could count as -56.
                sums[band] += static_cast<unsigned char>(pixels[at + band]);
            }
            ++count;
        }
    }
    // One or two bands mean grey, which is repeated in all three channels so that it compares with
    // a colour picture. Alpha is the last band, and 255 (opaque) when there is none.
    const bool grey = bands <= 2;
    *alpha = hasAlpha() ? sums[bands - 1] / count : 255.0;
    if (grey) {
        return {sums[0] / count, sums[0] / count, sums[0] / count};
    }
    return {sums[0] / count, sums[1] / count, sums[2] / count};
}

// Reads vipsthumbnail's ".v" file: a 64-byte header, the pixels, then the metadata as XML.
bool ReadVipsFile(const std::string& path, VipsPicture* picture, std::string* why) {
    const std::string bytes = ReadFileBytes(path);
    // Copies the four bytes as they stand, so the file must have this machine's byte order. It
    // does not check the length; the header test below has to come before the first call.
    auto int32 = [&](size_t at) {
        int32_t value;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    };
    // A missing file reads as empty, so a rendering that was never made ends here too.
    if (bytes.size() < 64) {
        *why = "libvips could not open it";
        return false;
    }
    picture->width = int32(4);
    picture->height = int32(8);
    picture->bands = int32(12);
    const size_t size = static_cast<size_t>(picture->width) * picture->height * picture->bands;
    const int format = int32(20);  // 0: 8 bits a sample; 2: 16 bits, kept to 8 here
    const size_t sampleBytes = format == 2 ? 2 : 1;
    // The length test keeps the pixel loop inside the bytes read. Up to 4 bands are allowed
    // because that is all the sums in At have room for.
    if ((format != 0 && format != 2) || picture->bands < 1 || picture->bands > 4 ||
        bytes.size() < 64 + size * sampleBytes) {
        *why = "libvips gave no 8 or 16-bit rendering of it";
        return false;
    }
    // Samples are appended, so the picture must come in with no pixels.
    for (size_t i = 0; i < size; ++i) {
        uint16_t sample = static_cast<unsigned char>(bytes[64 + i * sampleBytes]);
        if (format == 2) {
            std::memcpy(&sample, bytes.data() + 64 + i * 2, 2);
            // Adding 128 rounds to the nearest step of 257: 65535 gives 255, 257 gives 1 and 128
            // gives 0. The sum is done in int, so it cannot wrap.
            sample = static_cast<uint16_t>((sample + 128) / 257);
        }
        picture->pixels += static_cast<char>(sample);
    }
    const std::string xml = bytes.substr(64 + size * sampleBytes);
    // A plain text search is enough for this XML. The 6 skips name=" and the 2 skips the quote and
    // bracket after the name, so name="a">12 </field> stores "12" under "a". Entities are left as
    // written.
    for (size_t at = xml.find("name=\""); at != std::string::npos;
         at = xml.find("name=\"", at + 1)) {
        const size_t nameEnd = xml.find('"', at + 6);
        const size_t valueEnd = xml.find("</field>", nameEnd);
        if (nameEnd == std::string::npos || valueEnd == std::string::npos) {
            break;
        }
        std::string value = xml.substr(nameEnd + 2, valueEnd - nameEnd - 2);
        while (!value.empty() && value.back() == ' ') {
            value.pop_back();
        }
        picture->fields[xml.substr(at + 6, nameEnd - at - 6)] = value;
    }
    return true;
}

std::map<std::string, std::vector<MagickFrame>> IdentifyAll(const std::string& folder,
                                                            const std::vector<std::string>& files) {
    std::map<std::string, std::vector<MagickFrame>> frames;
    // Without a file there is nothing to ask, and identify would only print an error.
    if (files.empty()) {
        return frames;
    }
    // The doubled backslash hands identify a backslash and an n, which it turns into a line break.
    // Each frame gives one line, such as "a.gif|20|10|40|30": a frame of 20 x 10 on a canvas of 40
    // x 30.
    std::vector<std::string> words = {"identify", "-format", "%i|%w|%h|%W|%H\\n"};
    words.insert(words.end(), files.begin(), files.end());
    std::istringstream lines(RunShellCommand(folder, ShellWords(words)).out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name, number;
        std::getline(fields, name, '|');
        MagickFrame frame;
        for (int* value : {&frame.width, &frame.height, &frame.canvasWidth, &frame.canvasHeight}) {
            std::getline(fields, number, '|');
            *value = std::atoi(number.c_str());
        }
        // One file's frames keep the order in which they were printed.
        frames[name].push_back(frame);
    }
    return frames;
}

// With -s the short tag names are printed and with -n the plain numbers, so an orientation reads
// "6" and not a phrase. -a keeps tags that occur more than once.
std::map<std::string, Tags> ReadAllTags(const std::string& folder,
                                        const std::vector<std::string>& files) {
    std::map<std::string, Tags> tags;
    std::vector<std::string> words = {"exiftool",
                                      "-a",
                                      "-G1",
                                      "-s",
                                      "-n",
                                      "-Make",
                                      "-DateTimeOriginal",
                                      "-GPSLatitude",
                                      "-XMP-dc:Creator",
                                      "-By-line",
                                      "-ProfileDescription",
                                      "-ColorSpaceData",
                                      "-PNG:ExifMake",
                                      "-Orientation"};
    words.insert(words.end(), files.begin(), files.end());
    words.push_back("/dev/null");  // a second name, so that every file gets its "========" line
    std::istringstream lines(RunShellCommand(folder, ShellWords(words)).out);
    Tags* current = nullptr;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("======== ", 0) == 0) {
            current = &tags[line.substr(9)];
            continue;
        }
        const size_t groupEnd = line.find(']');
        const size_t colon = line.find(" : ");
        // Skips what belongs to no file or holds no tag, such as the closing count of files read.
        if (current == nullptr || groupEnd == std::string::npos || colon == std::string::npos) {
            continue;
        }
        // Keys have one space whatever the padding was: "[IFD0]    Orientation : 6" is stored as
        // "[IFD0] Orientation" with the value "6". TagCount and the lookups in RenderWithVips rely
        // on this form.
        std::string tag = line.substr(0, groupEnd + 1) + " ";
        std::istringstream name(line.substr(groupEnd + 1, colon - groupEnd - 1));
        std::string word;
        name >> word;
        current->emplace(tag + word, line.substr(colon + 3));
    }
    return tags;
}

// The group is given with its opening bracket and matched as a prefix, so "[XMP" takes in each XMP
// group, while the tag must match in full. In "[IFD0] Make" the bracket is found at 5 and the tag
// starts at 7.
size_t TagCount(const Tags& tags, const std::string& group, const std::string& tag) {
    size_t count = 0;
    for (const auto& [key, value] : tags) {
        const size_t space = key.find("] ");
        count += key.rfind(group, 0) == 0 && key.substr(space + 2) == tag;
    }
    return count;
}

// Many files go through one vipsthumbnail; JPEG 2000 (which it reads at a tiny size) and CMYK
// (which it converts without the embedded profile) go through vips one by one, and so do
// untagged files under --eprofile, which it shifts.
void RenderWithVips(const std::string& folder, const std::vector<std::string>& files,
                    const std::map<std::string, Tags>& tags) {
    std::vector<std::string> tagged, untagged;
    // A harmless first command, so that each later one can be added with "; " and an empty list
    // still runs.
    std::string oneByOne = "true";
    for (const auto& file : files) {
        auto found = tags.find(file);
        const Tags none;
        // A file without an entry counts as untagged. Both possible targets live until the end of
        // this round, so the reference holds.
        const Tags& own = found == tags.end() ? none : found->second;
        const bool profiled = TagCount(own, "[ICC_Profile]", "ProfileDescription") > 0;
        const bool cmyk = own.count("[ICC-header] ColorSpaceData") > 0 &&
                          own.find("[ICC-header] ColorSpaceData")->second == "CMYK";
        const bool jp2 = file.size() > 4 && file.substr(file.size() - 4) == ".jp2";
        const bool jxl = file.size() > 4 && file.substr(file.size() - 4) == ".jxl";
        if (jxl) {
            // libvips 8.14 reads an animated JPEG XL as its last frame: libjxl's own decoder
            // gives the first.
            const std::string first = Stem(file) + ".first.png";
            // The "; " lets the next file go on after a failure, while "&&" skips the copy when
            // the decoder gave no picture.
            oneByOne += "; djxl " + ShellWords({file, first}) + " >/dev/null 2>&1 && vips " +
                        ShellWords({"copy", first, Stem(file) + ".v"});
        } else if (cmyk || jp2) {
            const std::string out = Stem(file) + ".v";
            oneByOne += "; vips " +
                        (profiled ? ShellWords({"icc_transform", file, out, "srgb", "--embedded"})
                                  : ShellWords({"copy", file, out}));
        } else {
            (profiled ? tagged : untagged).push_back(file);
        }
    }
    // --eprofile applies to a whole run, so the two groups need a run each.
    for (const auto* group : {&tagged, &untagged}) {
        if (group->empty()) {
            continue;
        }
        // The ">" only ever shrinks, and the limit is far above the pictures' size, so they keep
        // their own. --no-rotate leaves the pixels as stored, and "%s.v" names the output after
        // the input's stem, as the commands for single files do.
        std::vector<std::string> words = {"vipsthumbnail", "--size", "100000x100000>",
                                          "--no-rotate",   "-o",     "%s.v"};
        if (group == &tagged) {
            words.insert(words.end(), {"--eprofile", "srgb"});
        }
        words.insert(words.end(), group->begin(), group->end());
        RunShellCommand(folder, ShellWords(words));
    }
    RunShellCommand(folder, "(" + oneByOne + ")");
}

}  // namespace scalindo::test
