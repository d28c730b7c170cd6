# A single-node Slurm cluster for tests and benchmarks, started from Debian's packages.
# Source this file, then:
#   slurm_cluster_check || skip "$SLURM_CLUSTER_WHY"   # can it run here at all?
#   slurm_cluster_start STATE_DIR                       # munged, slurmctld, slurmd; waits for idle
#   sbatch --wait ...                                   # SLURM_CONF points at this cluster
#   slurm_cluster_stop                                  # every daemon by its own pid, state removed
# The daemons run in the foreground as root on loopback, with no cgroups, and keep their key,
# spool, state and logs inside STATE_DIR. The caller owns STATE_DIR's removal through
# slurm_cluster_stop (put it in an EXIT trap).

SLURM_CLUSTER_PIDS=()
SLURM_CLUSTER_DIR=""
SLURM_CLUSTER_WHY=""

# Sets SLURM_CLUSTER_WHY and fails when this machine cannot host the cluster.
slurm_cluster_check() {
    if [ "$(id -u)" -ne 0 ]; then
        SLURM_CLUSTER_WHY="the daemons run as root here; this user is $(id -un)"
        return 1
    fi
    local tool
    for tool in munged slurmctld slurmd sbatch sinfo; do
        if ! command -v "$tool" > /dev/null && [ ! -x "/usr/sbin/$tool" ]; then
            SLURM_CLUSTER_WHY="$tool is missing (scripts/install-deps.sh installs slurm-wlm and munge)"
            return 1
        fi
    done
    return 0
}

# A TCP port on loopback that nothing listens on now.
slurm_cluster_free_port() {
    local port
    for _ in $(seq 50); do
        port=$((20000 + RANDOM % 30000))
        if ! (exec 3<> "/dev/tcp/127.0.0.1/$port") 2> /dev/null; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

slurm_cluster_log_tail() {
    local log
    for log in "$SLURM_CLUSTER_DIR"/log/*.log; do
        [ -f "$log" ] || continue
        echo "--- $log" >&2
        tail -n 15 "$log" >&2
    done
}

# Waits up to $2 seconds for the command $1 to succeed.
slurm_cluster_wait_for() {
    local deadline=$((SECONDS + $2))
    while ! eval "$1" > /dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            return 1
        fi
        sleep 0.2
    done
}

slurm_cluster_write_conf() {
    local dir=$1 host=$2 cpus=$3 ctld_port=$4 slurmd_port=$5
    cat > "$dir/slurm.conf" << CONF
ClusterName=scalindo-test
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$dir/munge/munge.socket
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/run/slurmctld.pid
SlurmdPidFile=$dir/run/slurmd.pid
SlurmctldLogFile=$dir/log/slurmctld.log
SlurmdLogFile=$dir/log/slurmd.log
SlurmctldDebug=info
SlurmdDebug=info
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/backfill
MpiDefault=none
SwitchType=switch/none
ReturnToService=2
SlurmctldTimeout=30
SlurmdTimeout=30
InactiveLimit=0
MinJobAge=30
KillWait=5
Waittime=0
SchedulerParameters=sched_interval=1
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=main Nodes=$host Default=YES MaxTime=INFINITE State=UP OverSubscribe=NO
CONF
}

# Starts the cluster in $1 (created if missing) and waits until its node is idle.
slurm_cluster_start() {
    SLURM_CLUSTER_DIR=$1
    local dir=$1 host cpus ctld_port slurmd_port
    host=$(hostname -s)
    cpus=$(nproc)
    mkdir -p "$dir"/{munge,state,spool,run,log}
    chmod 700 "$dir" "$dir/munge"
    # munged refuses keys and folders that others could write.
    dd if=/dev/urandom of="$dir/munge/munge.key" bs=1024 count=1 status=none
    chmod 400 "$dir/munge/munge.key"
    munged --foreground --force \
        --socket="$dir/munge/munge.socket" --key-file="$dir/munge/munge.key" \
        --pid-file="$dir/munge/munged.pid" --seed-file="$dir/munge/munged.seed" \
        --log-file="$dir/log/munged.log" > "$dir/log/munged.out" 2>&1 &
    SLURM_CLUSTER_PIDS+=($!)
    if ! slurm_cluster_wait_for "[ -S '$dir/munge/munge.socket' ]" 10; then
        SLURM_CLUSTER_WHY="munged did not start"
        slurm_cluster_log_tail
        return 1
    fi
    ctld_port=$(slurm_cluster_free_port) && slurmd_port=$(slurm_cluster_free_port) || {
        SLURM_CLUSTER_WHY="no free port on loopback"
        return 1
    }
    slurm_cluster_write_conf "$dir" "$host" "$cpus" "$ctld_port" "$slurmd_port"
    export SLURM_CONF="$dir/slurm.conf"
    slurmctld -D -i -f "$SLURM_CONF" > "$dir/log/slurmctld.out" 2>&1 &
    SLURM_CLUSTER_PIDS+=($!)
    slurmd -D -N "$host" -f "$SLURM_CONF" > "$dir/log/slurmd.out" 2>&1 &
    SLURM_CLUSTER_PIDS+=($!)
    if ! slurm_cluster_wait_for "sinfo -h -N -o %T | grep -qx idle" 30; then
        SLURM_CLUSTER_WHY="the node did not become idle within 30 s: $(sinfo -h -N -o '%T %E' 2>&1 | head -1)"
        slurm_cluster_log_tail
        return 1
    fi
}

# Stops every daemon this shell started, newest first, and removes the state folder.
slurm_cluster_stop() {
    local i pid
    for ((i = ${#SLURM_CLUSTER_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${SLURM_CLUSTER_PIDS[i]}
        kill -TERM "$pid" 2> /dev/null || continue
        for _ in $(seq 50); do
            kill -0 "$pid" 2> /dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    SLURM_CLUSTER_PIDS=()
    if [ -n "$SLURM_CLUSTER_DIR" ]; then
        rm -rf "$SLURM_CLUSTER_DIR"
        SLURM_CLUSTER_DIR=""
    fi
}
