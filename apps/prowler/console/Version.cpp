namespace prowler::console {

// The version the prowler tool reports.
const char* Version() { return "0.1.0"; }

}  // namespace prowler::console
