# The pictures the throughput benchmarks share; sourced, not run.
# make_photos DIR: 20 JPEGs of 12 megapixels (4 noisy plasma pictures, each copied 5 times).
make_photos() {
    local dir=$1 seed n
    for seed in 1 2 3 4; do
        convert -seed "$seed" -size 1000x750 plasma: -resize '4000x3000!' -attenuate 0.3 \
            +noise Gaussian "$dir/photo$seed.jpg"
    done
    for n in $(seq 5 20); do
        cp "$dir/photo$(( (n - 1) % 4 + 1 )).jpg" "$dir/photo$n.jpg"
    done
}
