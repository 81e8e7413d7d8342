// A batch of new files written on one thread, made durable together at its end.
#pragma once

namespace ns_zarn {

// While a batch lives on a thread, the file system's safe copies on that thread
// that create a new file (nothing stood under the destination's name) publish it
// without waiting for the disk; the batch's end syncs the file system of their
// folders once (the files' bytes and the entries that name them). Until then a crash may leave such a file incomplete,
// so nothing should name the files before Finish returned true. Copies over an
// existing file stay synced before they replace it.
// A batch also reads each folder it looks names up in once and keeps that listing
// (with the files it creates itself) for its lifetime: a file another program
// creates there under another spelling of a name meanwhile is not seen.
// A batch opened while another lives on the thread is part of the outer one: its
// Finish syncs nothing and returns true.
class FileWriteBatch {
public:
    FileWriteBatch();
    // Finishes the batch when Finish was not called.
    ~FileWriteBatch();
    FileWriteBatch(const FileWriteBatch&) = delete;
    FileWriteBatch& operator=(const FileWriteBatch&) = delete;

    // Syncs the batch's new files and their folders; false (logged) when a sync
    // failed. Later calls return the first answer.
    bool Finish();

private:
    bool m_Finished = false;
    bool m_Synced = true;
};

} // namespace ns_zarn
