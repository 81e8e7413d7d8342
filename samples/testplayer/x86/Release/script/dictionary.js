{
  "loading" : "Loading the courtyard",
  "ready" : "Walk with W A S D, jump with Space, turn with the right mouse button.",
  "gate" : "You reached the gate.",
  "gateLeft" : "You left the gate."
}
