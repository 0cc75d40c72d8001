// The encoder's pipeline: this thread reads blocks into free slots and
// hands them to the pool, then takes the finished ones in order, puts each
// record together and writes it. Whether a block's code is the previous
// one's is decided here, in order, so that the pool's timing cannot change
// the output.
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "coding/block_coder.h"
#include "coding/block_stream.h"
#include "coding/byte_order.h"
#include "coding/container.h"
#include "coding/crc32.h"
#include "coding/reused_buffer.h"
#include "coding/worker_pool.h"

namespace {

struct EncodeSlot {
  ReusedBuffer input;
  std::size_t size = 0;
  EncodedBlock block;
  std::future<void> done;
};

}  // namespace

void EncodeBlockStream(ByteSource& source, ByteSink& sink, const ChooseBlockCode& choose,
                       const BlockStreamOptions& options) {
  std::uint8_t header[kStreamHeaderSize] = {};
  std::copy(kContainerMagic.begin(), kContainerMagic.end(), header);
  header[kContainerMagic.size()] = kBlockFormatVersion;
  StoreLittleEndian(&header[kBlockSizeAt], options.blockSize, 4);
  // The header goes out with the first record, so that a failure on the
  // first block leaves no output at all.
  bool headerWritten = false;
  const auto writeHeader = [&] {
    if (!headerWritten) sink.Write(header, sizeof header);
    headerWritten = true;
  };

  std::vector<std::unique_ptr<EncodeSlot>> slots;
  const auto slotCount = SlotsFor(options.threads);
  for (std::size_t i = 0; i < slotCount; ++i) slots.push_back(std::make_unique<EncodeSlot>());
  // Declared after the slots, so that its threads stop before the slots go.
  WorkerPool pool(PoolThreads(options.threads));

  std::uint64_t read = 0;
  std::uint64_t written = 0;
  bool inputEnded = false;
  std::uint64_t total = 0;
  std::uint32_t crc = 0;
  // The previous block's code; a copy, as its slot is soon reused.
  std::optional<CodeLengths> previous;
  for (;;) {
    while (!inputEnded && read - written < slotCount) {
      EncodeSlot& slot = *slots[read % slotCount];
      slot.input.Reserve(options.blockSize);
      slot.size = ReadFull(source, slot.input.data(), options.blockSize);
      if (slot.size < options.blockSize) inputEnded = true;
      if (slot.size == 0) break;
      slot.done = pool.Submit([&slot, &choose] {
        const CodeLengths lengths = choose(slot.input.data(), slot.size);
        EncodeBlock(slot.input.data(), slot.size, lengths, slot.block);
      });
      ++read;
    }
    if (written == read) break;
    EncodeSlot& slot = *slots[written % slotCount];
    slot.done.get();
    const bool same = previous && *previous == slot.block.lengths;
    const RecordSpan record = FinishBlockRecord(slot.block, same);
    writeHeader();
    sink.Write(record.data, record.size);
    crc = Crc32Combine(crc, slot.block.crc, slot.size);
    total += slot.size;
    previous = slot.block.lengths;
    ++written;
  }
  std::uint8_t end[kEndRecordSize] = {kEndRecord};
  StoreLittleEndian(&end[1], total, 8);
  StoreLittleEndian(&end[9], crc, 4);
  writeHeader();
  sink.Write(end, sizeof end);
}
