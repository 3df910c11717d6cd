# Sourced by the scripts that start simulated printers ($sim names the simulator, $model its
# model): a scratch folder in $work, and every simulator started ends with the script.
work=$(mktemp -d)
sims=()
stop_simulators() {
  for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop_simulators EXIT

# start_sim VAR [ARGS...]: a simulator of $model with ARGS; its first line (its TCP port or its
# pty's path) goes to the variable named VAR.
start_sim() {
  local into=$1 log=$work/sim.${#sims[@]}
  shift
  "$sim" --model "$model" "$@" >"$log" 2>/dev/null &
  sims+=($!)
  for _ in $(seq 300); do [ -s "$log" ] && break; sleep 0.01; done
  printf -v "$into" '%s' "$(head -n 1 "$log")"
}
