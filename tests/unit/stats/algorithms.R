# The algorithms of GAUSIN, STUDIN, STUDIS, FISDIS and the chi-square series
# written out step by step in R, independently of the C++ code, to give the
# values the algorithms themselves produce (Hill's STUDIN, for one, is not
# R's qt). Regenerate with
#   Rscript tests/unit/stats/algorithms.R > tests/unit/stats/r_algorithms.inc
# Grids stay where the plain algorithms hold; where they break down (tiny q,
# underflow, overflow) reference.R holds the exact values instead. The
# chi-square rows beyond the double range (x^((df+1)/2), df!!, e^(-x/2)) take
# every term from lgamma and stop at the first term not above 1e-6, as the
# series does.

gausin <- function(p) {
  q <- if (p <= 0.5) p else 1 - p
  L <- -log(q); s <- sqrt(2 * L)
  x0 <- (2.515517 + 0.802853 * s + 0.010328 * s * s) /
        (1 + 1.432788 * s + 0.189269 * s * s + 0.001308 * s * s * s) - s
  if (x0 >= 0) {
    x0 <- 0; Phi0 <- 0.5; R <- -1.2533141373
  } else if (x0 > -1.9) {
    a <- rev(c(8.0327350124e-17, 1.4483264644e-15, 2.4668270103e-14, 3.9554295164e-13,
               5.9477940136e-12, 8.3507027951e-11, 1.0892221037e-09, 1.3122532964e-08,
               1.4503852223e-07, 1.4589169001e-06, 1.3227513228e-05, 0.00010683760684,
               0.00075757575758, 0.0046296296296, 0.02380952381, 0.1, 0.333333333333))
    y <- -x0^2 / 2
    S <- a[17]
    for (k in 16:1) S <- a[k] + S * y
    S <- (S * y + 1) * x0
    Phi0 <- 0.5 + 0.3989422804 * S
    R <- -(S + 1.2533141373) * exp(x0^2 / 2)
  } else {
    r <- 1 / x0^2
    A2 <- 1; A3 <- 1; A4 <- r + 1; A5 <- 1; c <- 2
    repeat {
      A2 <- A2 * c * r + A5; A3 <- A3 * c * r + A4; c <- c + 1
      A4 <- A4 * c * r + A3; A5 <- A5 * c * r + A2; c <- c + 1
      h1 <- A2 / A3; h2 <- A5 / A4
      if (h1 - h2 < 1e-11) break
    }
    R <- h2 / x0
    Phi0 <- -R * exp(-x0^2 / 2) * 0.3989422804
  }
  d <- log(Phi0) + L
  u <- x0 * R^2 - R
  w <- (2 * x0 * u + R^2) * R - u
  z <- ((w / 3 * d + u) * d * 0.5 + R) * d + x0
  if (p <= 0.5) z else -z
}

studin <- function(n, q) {
  s <- 1 - q / 2
  if (s >= 0.5) { P <- 2 * (1 - s); sg <- 1 } else { P <- 2 * s; sg <- -1 }
  if (n == 1) {
    c <- cos(P * 1.5707963268); t <- c / sqrt(1 - c^2)
  } else if (n == 2) {
    t <- sqrt(2 / (P * (2 - P)) - 2)
  } else {
    a <- 1 / (n - 0.5); b <- 48 / a^2
    c <- ((20700 * a / b - 98) * a - 16) * a + 96.36
    d <- ((94.5 / (b + c) - 3) / b + 1) * sqrt(a * 1.5707963268) * n
    y <- (d * P)^(2 / n)
    if (y > a + 0.05) {
      x <- gausin(0.5 * P); y <- x^2
      if (n < 5) c <- c + 0.3 * (n - 4.5) * (x + 0.6)
      c <- (((0.05 * d * x - 5) * x - 7) * x - 2) * x + b + c
      y <- (((((0.4 * y + 6.3) * y + 36) * y + 94.5) / c - y - 3) / b + 1) * x
      y <- a * y^2
      y <- if (y > 0.002) exp(y) - 1 else 0.5 * y^2 + y
    } else {
      y <- ((1 / (((n + 6) / (n * y) - 0.089 * d - 0.822) * (n + 2) * 3) + 0.5 / (n + 4)) * y - 1) *
           (n + 1) / (n + 2) + 1 / y
    }
    t <- sqrt(n * y)
  }
  sg * t
}

studis <- function(t, n) {
  if (n == 1) return(atan(t) * 0.31830988618379 + 0.5)
  g <- n / (n + t^2); h <- t / sqrt(n); S <- 1
  if (n - 2 >= 2) {
    term <- 1
    for (i in seq(2 + n %% 2, n - 2, by = 2)) { term <- term * (i - 1) * g / i; S <- S + term }
  }
  if (n %% 2 == 0) 0.5 * h * sqrt(g) * S + 0.5 else (h * g * S + atan(h)) * 0.31830988618379 + 0.5
}

fisdis <- function(F, m, n) {
  x <- m * F / n; y <- 1 / (1 + x)
  a <- 2 - m %% 2; b <- 2 - n %% 2
  if (m %% 2 == 1 && n %% 2 == 1) {
    p <- atan(sqrt(x)) * 0.63661977236758; t <- y * 0.31830988618379 / sqrt(x)
  } else if (m %% 2 == 1) {
    p <- sqrt(x * y); t <- sqrt(x * y) * y * 0.5 / x
  } else if (n %% 2 == 1) {
    p <- 1 - sqrt(y); t <- y * sqrt(y) * 0.5
  } else {
    p <- x * y; t <- y^2
  }
  if (n >= b + 2) {
    if (m %% 2 == 1) {
      z <- 2 * x / y
      for (j in seq(b + 2, n, by = 2)) { t <- (1 / (j - 2) + 1) * t * y; p <- p + t * z / (j - 1) }
    } else {
      e <- y^((n - 1) %/% 2); t <- n * e / b * t; p <- p * e - e + 1
    }
  }
  if (m >= a + 2) {
    z <- x * y; v <- 2 / y
    for (j in seq(a + 2, m, by = 2)) { k <- j + n - 2; t <- z * t * k / (j - 2); p <- p - t * v / k }
  }
  1 - min(max(p, 0), 1)
}

# The chi-square upper tail as the series gives it, before any truncation.
chisq_series <- function(x, n, pi_used) {
  D <- 1; k <- n; while (k >= 2) { D <- D * k; k <- k - 2 }
  T <- x^((n + 1) %/% 2) * exp(-x / 2) / D
  F <- if (n %% 2 == 0) 1 else sqrt(2 / x / pi_used)
  term <- x / (n + 2); S <- 1; dv <- n + 2
  while (term > 1e-6) { S <- S + term; dv <- dv + 2; term <- term * x / dv }
  max(0, 1 - F * T * S)
}
# The same in logarithms, term j = x^j / ((n + 2)(n + 4)...(n + 2j)) from lgamma.
chisq_series_log <- function(x, n, pi_used) {
  h <- n / 2
  lnD <- if (n %% 2 == 0) h * log(2) + lgamma(h + 1) else
         lgamma(n + 1) - ((n - 1) / 2) * log(2) - lgamma((n - 1) / 2 + 1)
  ln_ft <- ((n + 1) %/% 2) * log(x) - x / 2 - lnD
  if (n %% 2 == 1) ln_ft <- ln_ft + 0.5 * (log(2) - log(x) - log(pi_used))
  lt <- function(j) j * (log(x) - log(2)) - lgamma(h + j + 1) + lgamma(h + 1)
  # the terms rise up to j near (x - n)/2 and fall after it
  top <- max(1, ceiling((x - n) / 2))
  lo <- top; hi <- top
  while (lt(hi) > log(1e-6)) { lo <- hi; hi <- hi * 2 }
  while (hi - lo > 1) { mid <- (lo + hi) %/% 2; if (lt(mid) > log(1e-6)) lo <- mid else hi <- mid }
  j <- seq_len(hi - 1)
  l <- c(0, lt(j))
  stopifnot(all(l[-1] > log(1e-6)))
  M <- max(l)
  max(0, 1 - exp(ln_ft + M + log(sum(exp(l - M)))))
}

num <- function(v) sprintf("%.17g", v)
table <- function(name, rows) {
  cat(sprintf("constexpr Reference %s[] = {\n", name))
  for (r in rows) cat(sprintf("    {%s, %s, %s, %s},\n", num(r[1]), num(r[2]), num(r[3]), num(r[4])))
  cat("};\n\n")
}

cat("// Generated by algorithms.R (R ", R.version$major, ".", R.version$minor,
    "); do not edit by hand.\n", sep = "")
cat("// Rows: {argument 1, argument 2, argument 3, the algorithm's value}.\n\n")

# GAUSIN(p): both halves; the series (x0 > -1.9), the continued fraction, and
# x0 >= 0 at p = 0.5.
gp <- c(1e-300, 1e-100, 1e-30, 1e-10, 1e-6, 1e-4, 0.001, 0.005, 0.01, 0.0287, 0.03,
        0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.49, 0.499999, 0.5,
        0.500001, 0.55, 0.6, 0.7, 0.8, 0.9, 0.95, 0.975, 0.99, 0.999, 1 - 1e-6)
table("kGausinAlg", lapply(gp, function(p) c(p, 0, 0, gausin(p))))

# STUDIN(n, q): 1 and 2 df, both branches of Hill's expansion, the correction
# below 5 df, and the upper half (q > 1).
rows <- list()
for (n in c(1, 2, 3, 4, 5, 6, 9, 10, 30, 120, 1000, 32767))
  for (q in c(0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 0.9, 1, 1.3, 1.95))
    rows[[length(rows) + 1]] <- c(n, q, 0, studin(n, q))
table("kStudinAlg", rows)

# STUDIS(t, n)
rows <- list()
for (n in c(1, 2, 3, 4, 5, 10, 31, 1000))
  for (t in c(-30, -2.1, 0.3, 1.5, 2.228, 8, 1e4))
    rows[[length(rows) + 1]] <- c(t, n, 0, studis(t, n))
table("kStudisAlg", rows)

# FISDIS(F, m, n): every parity pair, with and without each stage.
rows <- list()
for (mn in list(c(1, 1), c(1, 2), c(2, 1), c(2, 2), c(1, 5), c(5, 1), c(2, 6), c(6, 2),
                c(3, 4), c(4, 3), c(3, 10), c(7, 3), c(4, 6), c(9, 13), c(12, 30),
                c(25, 120), c(120, 25), c(999, 1000)))
  for (F in c(1e-9, 0.05, 0.5, 1, 1.7, 3.708, 20))
    rows[[length(rows) + 1]] <- c(F, mn[1], mn[2], fisdis(F, mn[1], mn[2]))
table("kFisdisAlg", rows)

# chi-square with pi = 3.1416 (PROBABIL) and 3.14159 (Bartlett, PROBIT)
rows <- list()
for (n in c(1, 2, 3, 4, 7, 10, 30, 99, 100, 250))
  for (x in c(0.01, 0.455, 1, 3.841, 10, 25, 60, 150))
    rows[[length(rows) + 1]] <- c(x, n, 3.1416, chisq_series(x, n, 3.1416))
for (r in list(c(7.815, 3), c(9.488, 4), c(2, 5), c(30, 21)))
  rows[[length(rows) + 1]] <- c(r[1], r[2], 3.14159, chisq_series(r[1], r[2], 3.14159))
table("kChiSquareAlg", rows)

# beyond the double range of the plain products
rows <- list()
for (r in list(c(113, 300), c(265.39, 275), c(282.04, 275), c(273.9, 299), c(300, 300),
               c(341.395, 300), c(300, 301), c(1000, 1000), c(1100, 1000), c(5000, 5000),
               c(5500, 5000), c(32767, 32767), c(33500, 32767), c(1420, 1), c(1420, 2),
               c(1500, 3)))
  for (pi_used in c(3.1416, 3.14159))
    rows[[length(rows) + 1]] <- c(r[1], r[2], pi_used, chisq_series_log(r[1], r[2], pi_used))
table("kChiSquareLogAlg", rows)
