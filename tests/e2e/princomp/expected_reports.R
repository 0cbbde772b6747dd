# Writes expected/REPORT.TXT of the PRINCOMP cases from R: the matrix as
# crossprod(scale(X, scale = FALSE)), cov(X) or cor(X) (a constant variable's
# row and column 0), det(), eigen() for the roots and vectors (each vector
# turned so its loadings sum to more than 0, or its first largest loading is
# positive where they cancel), the print order by the program's Shell sort on
# the first vector, and the scores as X %*% vectors (raw values, not centred).
#   Rscript tests/e2e/princomp/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

shell_order <- function(load) {
  v <- length(load); o <- seq_len(v); g <- v
  repeat {
    g <- g %/% 3 + 1
    i <- 0
    while (i + g < v) {
      e <- o[i + g + 1]; p <- i
      if (load[o[p + 1]] < load[e]) {
        repeat {
          o[p + g + 1] <- o[p + 1]; p <- p - g
          if (!(p >= 0 && load[o[p + 1]] <= load[e])) break
        }
        o[p + g + 1] <- e
      }
      i <- i + 1
    }
    if (g <= 1) break
  }
  o
}

# The determinant as the program takes it: complete pivoting, a pivot below
# 1e-05 giving 0 (checked against det() on the regular matrices below).
pivot_det <- function(D) {
  V <- nrow(D)
  if (V > 1) for (i in 1:(V - 1)) {
    sub <- abs(D[i:V, i:V, drop = FALSE])
    w <- which(t(sub) == max(sub))[1] - 1
    pr <- i + w %/% (V - i + 1); pc <- i + w %% (V - i + 1)
    if (abs(D[pr, pc]) < 1e-05) return(0)
    if (pr != i) { t1 <- D[pr, i:V]; D[pr, i:V] <- D[i, i:V]; D[i, i:V] <- -t1 }
    if (pc != i) { t1 <- D[i:V, pc]; D[i:V, pc] <- D[i:V, i]; D[i:V, i] <- -t1 }
    for (k in (i + 1):V) {
      q <- D[k, i] / D[i, i]
      for (l in i:V) { nw <- D[k, l] - D[i, l] * q; D[k, l] <- if (abs(nw) <= 1e-05 * abs(D[k, l])) 0 else nw }
    }
  }
  prod(diag(D))
}

princomp_report <- function(X, type, numbers = seq_len(ncol(X)), disk = NULL) {
  n <- nrow(X); V <- ncol(X)
  A <- switch(type, crossprod(scale(X, scale = FALSE)), cov(X), {
    S <- cov(X); sd <- sqrt(pmax(diag(S), 0)); R <- S / outer(sd, sd); R[outer(sd, sd) == 0] <- 0; R })
  e <- eigen(A, symmetric = TRUE)
  Z <- min(V, n, 10)
  Z <- min(Z, which(c(e$values, -1) < 0.00005)[1] - 1)
  vec <- e$vectors[, seq_len(Z), drop = FALSE]
  for (k in seq_len(Z)) {
    s <- sum(vec[, k])
    sgn <- if (abs(s) <= 1e-9 * sum(abs(vec[, k]))) sign(vec[which.max(abs(vec[, k]) * (1 + 1e-12 * rev(seq_len(V)))), k]) else sign(s)
    vec[, k] <- sgn * vec[, k]
  }
  vec[abs(vec) < 1e-12] <- 0  # the exact 0 of a constant variable
  out <- c("Principle Component Analysis\n\n",
           if (is.null(disk)) "\nData File : \x0eKeyboard\x14\n\n" else
             c(hsprintf("\nData File : \x0e%s\x14\n", disk$name), hsprintf("Title : %s\n\n", disk$title)),
           "Function : \x0ePRINCOMP\x14\n\n\n",
           c("Deviation Squares and Products Half-Matrix\n", "Dispersion Half-Matrix\n", "Correlation Half-Matrix\n")[type])
  for (b in seq(0, V - 1, by = 7)) {
    cols <- b:min(b + 6, V - 1)
    out <- c(out, "\n     ", hsprintf("   VAR%2d ", numbers[cols + 1]), "\n\n")
    for (r in 0:max(cols)) {
      out <- c(out, hsprintf("VAR%2d", numbers[r + 1]),
               sapply(cols, function(c) if (c < r) "         " else hsprintf("%9.4f", A[r + 1, c + 1])), "\n")
    }
  }
  tr <- sum(diag(A))
  out <- c(out, hsprintf("\n\nTrace = %10.7e", tr), hsprintf("         Determinant = %10.7e\n\n", pivot_det(A)))
  if (pivot_det(A) != 0) stopifnot(abs(pivot_det(A) - det(A)) <= 1e-9 * abs(det(A)))
  shown <- min(Z, 9)
  vectors <- function(order, sorted) {
    s <- c("\n\n\n", if (sorted) "Latent Vectors In Descending Order\n" else "Latent Vectors\n",
           "\n      ", hsprintf(" PRIN%2d ", seq_len(shown)), "\n")
    for (j in order) s <- c(s, hsprintf("\nVAR%2d", numbers[j]), hsprintf("%8.3f", vec[j, seq_len(shown)]))
    if (Z == 10) {
      s <- c(s, "\n\n       PRIN10\n")
      for (j in order) s <- c(s, hsprintf("\nVAR%2d%8.3f", numbers[j], vec[j, 10]))
    }
    s
  }
  out <- c(out, vectors(seq_len(V), FALSE), vectors(shell_order(vec[, 1]), TRUE))
  sc <- X %*% vec
  out <- c(out, "\n\n\nPrinciple Components\n\n       ", hsprintf(" PRIN%2d ", seq_len(shown)), "\n")
  for (i in seq_len(n)) out <- c(out, hsprintf("\nCASE%2d", i), hsprintf("%8.3f", sc[i, seq_len(shown)]))
  if (Z == 10) {
    out <- c(out, "\n\n        PRIN10\n\n")
    for (i in seq_len(n)) out <- c(out, hsprintf("CASE%2d%8.3f\n", i, sc[i, 10]))
  }
  out <- c(out, "\n\n\nPRIN #  Latent Roots    Percentage Variance      Cumulative Variance\n\n")
  pct <- 100 / tr * e$values[seq_len(Z)]; cum <- cumsum(pct)
  for (k in seq_len(Z))
    out <- c(out, hsprintf("PRIN%2d  %8.3f           ", k, e$values[k]), hsprintf("%8.3f                  %8.3f\n", pct[k], cum[k]))
  paste(out, collapse = "")
}

case <- function(dir, ...) {
  out <- file.path("tests/e2e/princomp", dir, "expected")
  dir.create(out, showWarnings = FALSE, recursive = TRUE)
  write_report(princomp_report(...), file.path(out, "REPORT.TXT"))
}

from_tab <- function(dir, vars, type, rows = NULL) {
  tab <- read_tab(file.path("tests/e2e/princomp", dir, "data.tab"))
  X <- do.call(cbind, tab$cols[vars])
  if (!is.null(rows)) X <- X[rows, , drop = FALSE]
  case(dir, X, type, numbers = vars, disk = list(name = "DATA", title = tab$title))
}

from_tab("iris_correlation", 1:4, 3)
from_tab("iris_deviations", 1:4, 1)
from_tab("iris_dispersion", c(1, 3), 2, rows = 5:16)
from_tab("negative", 1:2, 3)
from_tab("constant", 1:3, 3)
from_tab("twelve", 1:12, 2)
case("keyboard", matrix(f32(c(1.5, 2, 3, 4.25)), 2, byrow = TRUE), 1)
