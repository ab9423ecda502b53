#include "engine/render/art/PictureDecoder.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/core/Time.h"
#include "engine/render/art/Bitmap.h"
#include "engine/scene/World.h"

namespace {

// What the two threads share of one picture. The thread writes `picture` before it sets `finished`.
struct Work {
    std::string file;
    int largestSide;
    std::optional<Bitmap> picture{};
    bool finished = false;
};

std::optional<Bitmap> DecodeToFit(const std::string& file, int largestSide) {
    std::optional<Bitmap> picture = Bitmap::Decode(file);
    while (picture && std::max(picture->width, picture->height) > largestSide) picture = picture->Halved();
    return picture;
}

// One thread and its queue. It is made on first use and stops with the process, after the picture in hand.
class Worker {
public:
    Worker() {
        // The decoders set themselves up on first use, which must not happen on two threads at once.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    void Add(std::shared_ptr<Work> work) {
        {
            const std::scoped_lock lock(mutex);
            waiting.push_back(std::move(work));
        }
        added.notify_one();
    }

    // Nobody wants it any more.
    void Withdraw(const std::shared_ptr<Work>& work) {
        const std::scoped_lock lock(mutex);
        std::erase(waiting, work);
    }

    bool IsFinished(const Work& work) {
        const std::scoped_lock lock(mutex);
        return work.finished;
    }

    void AwaitFinished(const Work& work) {
        std::unique_lock lock(mutex);
        finishedOne.wait(lock, [&] { return work.finished; });
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (added.wait(lock, stop, [this] { return !waiting.empty(); })) {
            const std::shared_ptr<Work> work = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            std::optional<Bitmap> picture = DecodeToFit(work->file, work->largestSide);
            lock.lock();
            work->picture = std::move(picture);
            work->finished = true;
            finishedOne.notify_all();
        }
        // What SDL keeps for this thread, such as its last error, is freed by hand on a thread that SDL did not make.
        SDL_TLSCleanup();
    }

    std::mutex mutex;
    std::condition_variable_any added;
    std::condition_variable finishedOne;
    std::deque<std::shared_ptr<Work>> waiting;
    std::jthread thread;  // The last member, so that it has stopped before the others go.
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

// The frame loop's side: everything asked for and not yet handed back, in the order asked.
struct Asked {
    std::shared_ptr<Work> work;
    Callback<Sprite> done;
    std::int64_t inFrame;
};

std::deque<Asked> asked;
bool framesWait = true;

void HandBack() {
    std::erase_if(asked, [](const Asked& entry) {
        if (entry.done) return false;
        TheWorker().Withdraw(entry.work);
        return true;
    });
    while (!asked.empty() && asked.front().inFrame < Time::Frame()) {
        const Work& first = *asked.front().work;
        if (!TheWorker().IsFinished(first)) {
            if (!framesWait) return;
            TheWorker().AwaitFinished(first);
        }
        const Asked entry = std::move(asked.front());
        asked.pop_front();
        entry.done(entry.work->picture ? Sprite::FromBitmap(std::move(*entry.work->picture)) : Sprite{});
    }
}

void Forget() {
    for (const Asked& entry : std::exchange(asked, {})) TheWorker().Withdraw(entry.work);
}

const bool kSystemsAdded =
    World::AddSystem(World::Phase::Services, HandBack) && World::AddSystem(World::Phase::Reset, Forget);

}  // namespace

void PictureDecoder::Decode(std::string file, int largestSide, Callback<Sprite> done) {
    auto work = std::make_shared<Work>(Work{.file = std::move(file), .largestSide = largestSide});
    asked.push_back({work, std::move(done), Time::Frame()});
    TheWorker().Add(std::move(work));
}

void PictureDecoder::SetFramesWait(bool wait) { framesWait = wait; }
