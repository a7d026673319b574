// escape-replay: placeholder until the script runner lands.
int main() { return 2; }
