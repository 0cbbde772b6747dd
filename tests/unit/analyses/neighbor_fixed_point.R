# The fixed point of NEIGHBOR's iteration for the two-strip trial of
# tests/e2e/neighbor/two_strips (marginal plots ignored). B is linear in E,
# B = M E; a step moves E by 0.75 (A - M E) and then by a constant that
# keeps the reps-weighted mean of E at the grand mean, so at the fixed point
# A - M E is constant: M E + c = A with that mean, solved with solve().
#   Rscript tests/unit/analyses/neighbor_fixed_point.R
f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))
v <- c(1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4)
y <- f32(c(10.2, 11.5, 9.8, 12.1, 10.9, 12.4, 10.1, 12.8, 11.6, 12.9, 9.2, 11.7, 9.9, 11.1, 8.7, 11.9, 10.4, 11.8, 9.5, 12.6))
inner <- c(2:9, 12:19)                  # plots with both neighbours in their strip
reps <- tabulate(v[inner], 4)
A <- rep(0, 4); M <- matrix(0, 4, 4)
for (j in inner) {
  A[v[j]] <- A[v[j]] + y[j] - (y[j - 1] + y[j + 1]) / 2
  M[v[j], v[j]] <- M[v[j], v[j]] + 1
  M[v[j], v[j - 1]] <- M[v[j], v[j - 1]] - 0.5
  M[v[j], v[j + 1]] <- M[v[j], v[j + 1]] - 0.5
}
A <- A / reps; M <- M / reps
S <- rbind(cbind(M, 1), c(reps / sum(reps), 0))
print(sprintf("%.12f", solve(S, c(A, mean(y)))[1:4]))
