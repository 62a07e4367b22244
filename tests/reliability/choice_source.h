#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

// Where the session driver takes every decision from: a seeded generator in
// the property test, the fuzzer's bytes in the fuzz target and the corpus replay.
class ChoiceSource {
public:
    virtual ~ChoiceSource() = default;
    // A number in 0 .. n - 1; 0 when n is 0 or 1.
    virtual unsigned pick(unsigned n) = 0;
    // Up to max_length bytes of any value, for texts no rule would think of.
    virtual std::string raw_bytes(std::size_t max_length) = 0;
    // True once a byte source has run dry; a seeded generator never does.
    virtual bool exhausted() const = 0;

    // True with a chance of per_mille / 1000; false for the zeros of a used-up byte source.
    bool chance(unsigned per_mille) { return pick(1000) >= 1000 - per_mille; }
};

class SeededChoices final : public ChoiceSource {
public:
    explicit SeededChoices(std::uint64_t seed) : generator_(seed) {}
    unsigned pick(unsigned n) override;
    std::string raw_bytes(std::size_t max_length) override;
    bool exhausted() const override { return false; }

private:
    std::mt19937_64 generator_;
};

// Reads the fuzzer's input front to back; once it is used up every pick is 0.
class ByteChoices final : public ChoiceSource {
public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    unsigned pick(unsigned n) override;
    std::string raw_bytes(std::size_t max_length) override;
    bool exhausted() const override { return position_ >= size_; }

private:
    std::uint8_t next_byte() { return position_ < size_ ? data_[position_++] : 0; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};
