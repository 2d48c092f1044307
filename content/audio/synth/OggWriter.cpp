/*
 * Encodes a stereo buffer and writes it to disk as an Ogg Vorbis file. Frames go to the encoder in
 * small chunks; its blocks become packets, the packets are gathered into pages, and finished pages
 * go straight to the file. The calls must run in the order Start, WriteHeaders, Encode for each
 * chunk, then Finish, because all of them advance the same library state. A failed write stops the
 * run, and the incomplete file is removed.
 */
#include "content/audio/synth/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace synth
{
namespace
{

constexpr int kChannels = 2;
constexpr std::size_t kBlockFrames = 1024;

// The libvorbis and libogg state of one encoding run, released in the destructor.
class VorbisStream
{
public:
    VorbisStream() { vorbis_info_init(&info); }
    ~VorbisStream()
    {
        // The stream, block and analysis state exist only after a full Start. They are released
        // before info, which the analysis state refers to.
        if (started)
        {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would release the same library memory a second time.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Sets up the encoder for the given stream serial number and quality.
    bool Start(std::uint32_t serial, float quality)
    {
        // Done before the call that can fail, because the destructor clears the comment either
        // way.
        vorbis_comment_init(&comment);
        if (vorbis_encode_init_vbr(&info, kChannels, kSampleRate, quality) != 0)
        {
            return false;
        }
        vorbis_comment_add_tag(&comment, "ENCODER", "Brinmoor Voyages content build");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // Masking the top bit keeps the value non-negative as an int: 0x80000001 becomes 1.
        ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));
        started = true;
        return true;
    }

    // Writes the three header packets, each header page flushed on its own.
    bool WriteHeaders(std::FILE* file)
    {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // Flushing here makes the audio packets begin on a fresh page, as Vorbis in Ogg requires.
        return WritePages(file, true);
    }

    // Hands frames to the encoder and writes the pages that are finished.
    bool Encode(std::FILE* file, const float* left, const float* right, std::size_t frames)
    {
        // The encoder lends its own buffer to fill; the frames count only once
        // vorbis_analysis_wrote reports them.
        float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
        std::copy_n(left, frames, channels[0]);
        std::copy_n(right, frames, channels[1]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
        return Drain(file);
    }

    // Tells the encoder that no more frames come and writes the remaining pages.
    bool Finish(std::FILE* file)
    {
        // Zero frames is libvorbis's signal for the end of the stream, which lets the last blocks
        // out.
        vorbis_analysis_wrote(&dsp, 0);
        return Drain(file);
    }

private:
    // Writes the pages that are complete, or every buffered page when flushing.
    bool WritePages(std::FILE* file, bool flush)
    {
        ogg_page page;
        // Without flushing, pages come out only once enough data has gathered; flushing also
        // forces out a partly filled one.
        while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0)
        {
            if (!WritePage(file, page))
            {
                return false;
            }
        }
        return true;
    }

    static bool WritePage(std::FILE* file, const ogg_page& page)
    {
        return std::fwrite(page.header, 1, page.header_len, file) ==
                   static_cast<std::size_t>(page.header_len) &&
               std::fwrite(page.body, 1, page.body_len, file) ==
                   static_cast<std::size_t>(page.body_len);
    }

    bool Drain(std::FILE* file)
    {
        // One chunk may complete no block or several, so both loops run until the encoder has
        // nothing ready.
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1)
            {
                ogg_stream_packetin(&stream, &packet);
                // The packet marked as last forces out the final, partly filled page.
                if (!WritePages(file, packet.e_o_s != 0))
                {
                    return false;
                }
            }
        }
        return true;
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool started = false;
};

} // namespace

bool WriteOggVorbis(const StereoBuffer& buffer, const std::string& path, std::uint32_t serial,
                    float quality)
{
    VorbisStream vorbis;
    // Setting up before opening the file means a refused quality leaves an existing file
    // untouched.
    if (!vorbis.Start(serial, quality))
    {
        std::fprintf(stderr, "cannot set up the Vorbis encoder for %s\n", path.c_str());
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = vorbis.WriteHeaders(file);
    for (std::size_t start = 0; ok && start < buffer.Frames(); start += kBlockFrames)
    {
        // The last chunk may be shorter: 2500 frames go in as 1024, 1024 and 452.
        ok = vorbis.Encode(file, buffer.left.data() + start, buffer.right.data() + start,
                           std::min(kBlockFrames, buffer.Frames() - start));
    }
    ok = ok && vorbis.Finish(file);
    // fclose stands first so that the file is closed even after an error. Buffered data may fail
    // to reach the disk only at this point, so its result counts too.
    ok = (std::fclose(file) == 0) && ok;
    if (!ok)
    {
        std::fprintf(stderr, "writing %s failed\n", path.c_str());
        std::remove(path.c_str());
    }
    return ok;
}

} // namespace synth
