# Expected letters of RANGE's tests (range_test.cpp): the ranking, the
# critical values (LSD from R's qt, Q and D from their formulas in
# tests/unit/stats/studentized_range.R) and the letter sweep, written out
# independently of the program. Run from the repository root:
#   Rscript tests/unit/analyses/range_letters.R
source("tests/unit/stats/studentized_range.R")

rank_means <- function(m) {
  n <- length(m); r <- seq_len(n); gap <- n %/% 2
  while (gap > 0) {
    ex <- FALSE
    for (b in seq_len(n - gap)) if (m[r[b]] < m[r[b + gap]]) { t <- r[b]; r[b] <- r[b + gap]; r[b + gap] <- t; ex <- TRUE }
    if (!ex) gap <- gap %/% 2
  }
  r
}

range_letters <- function(m, test, alpha, mse, r, df) {
  n <- length(m); rk <- rank_means(m); M <- m[rk]
  lsd <- qt(1 - alpha / 2, df) * sqrt(2 * mse / r); s <- sqrt(mse / r)
  C <- function(j, k) switch(test, lsd = lsd,
                             duncan = if (k == j) 99999 else D(alpha, df, k - j + 1) * s,
                             tukey = Q(alpha, df, n) * s,
                             snk = if (k == j) 99999 else Q(alpha, df, k - j + 1) * s)
  L <- matrix(" ", n, 40); i <- 1; reach <- 0; cols <- NA
  for (j in 1:(n - 1)) {
    cnt <- 0; fail <- FALSE
    for (k in j:n) {
      if (!fail && abs(M[k] - M[j]) < C(j, k)) { L[k, i] <- intToUtf8(64 + i); cnt <- cnt + 1 }
      else { fail <- TRUE; L[k, i] <- " " }
    }
    if (j == 1) { reach <- cnt; i <- i + 1 }
    else {
      if (j - 1 + cnt > reach) reach <- j - 1 + cnt else { L[j:n, i] <- " "; i <- i - 1 }
      if (L[n, i] != " ") { cols <- i; break } else i <- i + 1
    }
  }
  if (is.na(cols)) { if (L[n, i] == " ") L[n, i] <- intToUtf8(64 + i); cols <- i }
  out <- character(n)
  for (k in 1:n) out[rk[k]] <- paste(L[k, 1:cols], collapse = "")
  out
}

show <- function(m, test, alpha, mse, r, df) {
  l <- range_letters(m, test, alpha, mse, r, df)
  cat(sprintf("    {{%s}, RangeTest::%s, %.2f, %g, %d, %d, {%s}},\n", paste(m, collapse = ", "), test, alpha, mse, r, df,
              paste0('"', l, '"', collapse = ", ")))
}

# Printed when run, not when sourced by the report script.
if (sys.nframe() == 0L) {
# Six treatment means of a trial with 4 replicates and 15 error df.
six <- c(26.8, 31.2, 22.1, 28.4, 24.0, 30.1)
for (t in c("lsd", "duncan", "tukey", "snk")) show(six, t, 0.05, 4.6, 4, 15)
for (t in c("lsd", "duncan", "tukey", "snk")) show(six, t, 0.01, 4.6, 4, 15)
show(six, "lsd", 0.10, 4.6, 4, 15)
show(six, "duncan", 0.10, 4.6, 4, 15)
# Duncan at 2 df: 6.085 s for every span.
show(c(20, 15, 14, 9), "duncan", 0.05, 1, 1, 2)
# Eight means in overlapping groups.
eight <- c(12.1, 14.3, 13.0, 15.8, 11.2, 16.4, 14.9, 12.7)
for (t in c("lsd", "duncan", "tukey", "snk")) show(eight, t, 0.05, 1.2, 3, 14)
}
